/*
 * Defines the two global generators, showGenerator and runtimeGenerator.
 */
#include "show/random.h"

RandomGenerator showGenerator;
RandomGenerator runtimeGenerator;
