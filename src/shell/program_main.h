#pragma once

#include "demo/variant.h"
#include "platform/platform.h"

// The whole program behind a show's main: its command line (usage and exit
// code 2 for a bad one; --help and --version answer and end), its data
// directory (found, then made the working directory, so the data's relative
// file names hold), then the shell. Returns the exit code.
int runProgram(const Variant& variant, Platform& platform, int argc, const char* const* argv);
