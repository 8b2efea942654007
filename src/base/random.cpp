/*
 * Two separate generators, each starting from state 1, that never advance each other.
 */
#include "base/random.h"

RandomGenerator showGenerator;
RandomGenerator runtimeGenerator;
