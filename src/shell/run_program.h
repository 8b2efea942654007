#pragma once

struct Variant;

// A program's main: the shell on the process-wide records and the system's platform.
int runProgram(const Variant& variant);
