#pragma once

#include <cstdint>

// How many times the global operator new (any form) has run in this process.
// The test binary replaces it with a counting one that takes its memory from
// malloc, so that a test can tell a stretch of code that allocates.
uint64_t allocationCount();
