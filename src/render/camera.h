#pragma once

#include "base/vec4.h"

// A viewer or a light: eye, centre and up, each an ordinary vector.
struct Camera {
    Vec4 eye = makeVec(0, 0, 0);
    Vec4 centre = makeVec(0, 0, -1);
    Vec4 up = makeVec(0, 1, 0);
};
