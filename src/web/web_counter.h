#pragma once

#include "platform/counter.h"

// The page's high-resolution clock (performance.now) as the counter the demo
// clock reads: microseconds.
CounterSource webCounter();
