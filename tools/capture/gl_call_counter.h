#pragma once

#include <cstdint>

// The draw calls the show has made into OpenGL so far: glBegin, glCallList,
// glCallLists, glDrawArrays and glDrawElements, each counted once (a display
// list counts as one call, whatever it holds). The capture tool defines those
// entry points itself, counts, and passes each call on to the driver's.
const uint64_t* drawCallCount();
