#include "gl1/line_ends.h"

#include <cmath>

namespace {

bool notNegative(float v) {
    return v >= 0.0f;
}

float fraction(float v) {
    return v - std::floor(v);
}

// Offset of a coordinate from its pixel's centre, in [-0.5, 0.5).
float fromCentre(float v) {
    return v - std::floor(v) - 0.5f;
}

struct Ends {
    float moveFirst = 0.0f;  // along the major axis, in pixels
    float moveSecond = 0.0f;
};

// How far each end of a line moves along its major axis u (the minor one is
// v), for points p1 and p2 given as (u, v); `du`, `dv` are p1 - p2. With
// `mostlyVertical` u is y: the driver's tests for such lines differ in their
// signs and in how the last point's crossing counts.
Ends majorAxisEnds(const float p1[2], const float p2[2], float du, float dv, bool mostlyVertical) {
    const float slope = dv / du;
    const float u1 = fromCentre(p1[0]);
    const float v1 = fromCentre(p1[1]);
    const float u2 = fromCentre(p2[0]);
    float v2 = fromCentre(p2[1]);
    if (v2 == -0.5f && dv < 0.0f) {
        v2 = 0.5f;
    }
    // Whether the line leaves the diamond of the pixel holding each end.
    bool drawFirst;
    if (std::fabs(u1) + std::fabs(v1) < 0.5f) {
        drawFirst = true;
    } else if (mostlyVertical ? notNegative(-u1) == notNegative(du)
                              : notNegative(u1) == notNegative(-du)) {
        drawFirst = false;
    } else if (mostlyVertical ? notNegative(v1) != notNegative(-dv)
                              : notNegative(-v1) != notNegative(dv)) {
        drawFirst = true;
    } else {
        const float crossing = fraction(p1[1]) + u1 * slope;
        drawFirst = crossing < 1.0f && crossing > 0.0f;
    }
    bool drawSecond;
    if (std::fabs(u2) + std::fabs(v2) < 0.5f) {
        drawSecond = false;
    } else if (mostlyVertical ? notNegative(-u2) != notNegative(du)
                              : notNegative(u2) != notNegative(-du)) {
        drawSecond = false;
    } else if (mostlyVertical ? notNegative(v2) == notNegative(-dv)
                              : notNegative(-v2) == notNegative(dv)) {
        drawSecond = true;
    } else {
        const float crossing = fraction(p2[1]) + u2 * slope;
        drawSecond = crossing < 1.0f && (mostlyVertical ? crossing >= 0.0f : crossing > 0.0f);
    }
    // Whether the parallelogram as it stands covers each end's pixel; where
    // that is not what the rule wants, the end moves to the pixel's edge.
    Ends ends;
    const bool forward = mostlyVertical ? du > 0.0f : du < 0.0f;
    if (forward) {
        const bool coversFirst = mostlyVertical ? u1 > 0.0f : u1 <= 0.0f;
        const bool coversSecond = mostlyVertical ? u2 <= 0.0f : u2 > 0.0f;
        if (coversFirst != drawFirst) {
            ends.moveFirst = mostlyVertical ? -u1 + 0.5f : -u1 - 0.5f;
        }
        if (coversSecond != drawSecond) {
            ends.moveSecond = mostlyVertical ? -u2 + 0.5f : -u2 - 0.5f;
        }
    } else {
        const bool coversFirst = mostlyVertical ? u1 <= 0.0f : u1 > 0.0f;
        const bool coversSecond = mostlyVertical ? u2 > 0.0f : u2 <= 0.0f;
        if (coversFirst != drawFirst) {
            ends.moveFirst = mostlyVertical ? -u1 - 0.5f : -u1 + 0.5f;
        }
        if (coversSecond != drawSecond) {
            ends.moveSecond = mostlyVertical ? -u2 - 0.5f : -u2 + 0.5f;
        }
    }
    return ends;
}

}  // namespace

void aliasedLineEnds(const float from[2], const float to[2], float first[2], float second[2]) {
    const float dx = from[0] - to[0];
    const float dy = from[1] - to[1];
    first[0] = from[0];
    first[1] = from[1];
    second[0] = to[0];
    second[1] = to[1];
    if (std::fabs(dx) >= std::fabs(dy)) {
        const Ends e = majorAxisEnds(from, to, dx, dy, false);
        const float slope = dy / dx;
        first[0] += e.moveFirst;
        first[1] += e.moveFirst * slope;
        second[0] += e.moveSecond;
        second[1] += e.moveSecond * slope;
    } else {
        // The same with the axes swapped.
        const float p1[2] = {from[1], from[0]};
        const float p2[2] = {to[1], to[0]};
        const Ends e = majorAxisEnds(p1, p2, dy, dx, true);
        const float slope = dx / dy;
        first[1] += e.moveFirst;
        first[0] += e.moveFirst * slope;
        second[1] += e.moveSecond;
        second[0] += e.moveSecond * slope;
    }
}
