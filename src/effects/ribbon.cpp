/*
 * Draws a stretch of a path's control polygon as a flat quad strip, interpolating linearly between
 * control points rather than evaluating the path's curve. drawRibbon clamps the range, then
 * emitStation writes one vertex pair at the start, one at each whole control point strictly
 * between the ends, and one at the end. Each pair is set across the direction to the next control
 * point.
 */
#include "effects/ribbon.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {

// Limits i to [0, n - 1] before narrowing it to int.
int clampIndex(int64_t i, int n) {
    return static_cast<int>(std::max<int64_t>(std::min<int64_t>(i, n - 1), 0));
}

// One station of a ribbon: the point at parameter s on the control polygon.
void emitStation(const Path& path, int n, double s, double offset, double halfWidth) {
    const int base = clampIndex(static_cast<int64_t>(std::floor(s)), n);
    const int next = std::min(base + 1, n - 1);
    // f is the fraction past base. At s = n - 1, base and next are both n - 1, f is 0, and p is
    // the last point.
    const float f = static_cast<float>(s - base);
    const Vec4& a = path.points[base];
    const Vec4& b = path.points[next];
    const Vec4 p = makeVec(a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, 0.0f);

    double w = halfWidth;
    // A near-zero halfWidth switches to the path's own width: widths[].x interpolated with the
    // same f as the point.
    if (w < 0.00001) {
        w = path.widths[base].x + (path.widths[next].x - path.widths[base].x) * f;
    }

    // Direction to the next control point; the last point looks back at its
    // predecessor (a closed path wraps to its first point instead).
    int from = base;
    int to = base + 1;
    if (to >= n) {
        // An open path's last point uses the segment from n - 2 to n - 1; a closed path's uses the
        // segment from n - 1 back to point 0.
        to = path.closed ? 0 : base;
        from = path.closed ? base : std::max(base - 1, 0);
    }
    Vec4 d = vecSub(path.points[to], path.points[from]);
    vecNormalize(d);
    const Vec4 up = makeVec(0.0f, 0.0f, 1.0f);
    // d x +z is d turned clockwise, so a positive offset lies to the right of the direction of
    // travel.
    Vec4 e = vecCross(d, up);
    vecNormalize(e);

    const float outer = static_cast<float>(offset + w);
    const float inner = static_cast<float>(offset - w);
    glVertex3f(p.x + e.x * outer, p.y + e.y * outer, 0.0f);
    glVertex3f(p.x + e.x * inner, p.y + e.y * inner, 0.0f);
}

}  // namespace

void drawRibbon(const Path& path, double from, double to, double offset, double halfWidth) {
    const int n = std::min<int>(path.count, static_cast<int>(path.points.size()));
    // Fewer than two usable points, or fewer widths than points, draws nothing.
    if (n < 2 || path.widths.size() < static_cast<size_t>(n)) {
        return;
    }
    const double last = n - 1;
    from = std::clamp(from, 0.0, last);
    to = std::clamp(to, 0.0, last);
    // Reversed ranges, or ranges ending before 1, draw nothing. With from 2.5 and to 4, the strip
    // gets stations 2.5, 3 and 4.
    if (!(from <= to) || to < 1.0) {
        return;
    }
    glBegin(GL_QUAD_STRIP);
    emitStation(path, n, from, offset, halfWidth);
    // Only whole points strictly between the ends are added, so a whole-numbered end is never
    // emitted twice.
    for (int i = static_cast<int>(std::floor(from)) + 1; i < to; ++i) {
        emitStation(path, n, i, offset, halfWidth);
    }
    emitStation(path, n, to, offset, halfWidth);
    glEnd();
}
