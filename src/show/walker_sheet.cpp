#include "show/walker_sheet.h"

#include <cmath>

#include "render/screen_quad.h"

int walkerFrame(double clock) {
    // Clocks are positive inside every walker window; a negative or huge one
    // still has to land on a frame of the sheet.
    if (!(std::fabs(clock) < 1e9)) {
        return 0;
    }
    const int k = static_cast<int>(std::trunc(clock)) % 28;
    return k < 0 ? k + 28 : k;
}

void walkerQuad(int k) {
    const float u0 = static_cast<float>(k % 16) / 16.0f;
    const float u1 = u0 + 1.0f / 16.0f;
    const float v0 = k < 16 ? 0.0f : 0.5f;
    const float v1 = v0 + 0.5f;
    drawUnitSquare(u0, v0, u1, v1);
}
