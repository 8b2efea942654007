/*
 * Draws strokes along a path's control polygon. strokeRibbon emits a textured quad strip with
 * vertex pairs at the two ends and at each whole control point between, then optionally two rows
 * of barb quads from drawBarbs. dottedStroke draws short dashes at whole parameter steps that
 * slide with a phase. Stroke bundles the path, the texture mapping and the sideways placement, so
 * every strip pair is built the same way through emitPair and texturedVertex.
 */
#include "effects/stroke_ribbon.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "effects/figure_geometry.h"
#include "render/draw_helpers.h"

namespace {

constexpr double kFixedWidthFloor = 0.00001;

struct Stroke {
    const Path& path;
    Vec4 texOffset;
    double texScale;
    double lateral;
    double halfWidth;

    // A halfWidth below the floor means the path's widths are used instead; widthAt reads only
    // their x.
    bool ownWidths() const { return halfWidth < kFixedWidthFloor; }
    double widthAt(int i) const { return path.widths[i].x; }

    void texturedVertex(const Vec4& v) const {
        // Texture coordinates come from the vertex's own plane position, scaled and shifted, so
        // the texture stays fixed to the plane rather than running along the stroke.
        glTexCoord2d(texScale * v.x + texOffset.x, texScale * v.y + texOffset.y);
        planeVertex(v);
    }

    // The two vertices beside point p, for a step along `direction`.
    void emitPair(const Vec4& p, const Vec4& direction, double width) const {
        const Vec4 normal = sideOf(direction);
        // lateral moves the pair off the centreline and width spreads it; with lateral 1 and width
        // 0.5, the two vertices sit 1.5 and 0.5 along the side.
        texturedVertex(vecAdd(p, vecScale(normal, static_cast<float>(lateral + width))));
        texturedVertex(vecAdd(p, vecScale(normal, static_cast<float>(lateral - width))));
    }
};

// Where a tooth stands: a point of the curve and the step to its successor.
struct ToothPlace {
    Vec4 base;
    Vec4 step;
    Vec4 normal;
    double width;
};

ToothPlace toothPlace(const Stroke& stroke, int count, double barbs, int k) {
    // Tooth k samples the curve at barbs + k - count, floored at 0. When that is not positive,
    // both samples fall at parameter 0, the step is zero and sideOf gives a zero normal, so the
    // teeth collapse onto the path's start.
    const Vec4 u = pathPoint(stroke.path, std::max(barbs + k - count, 0.0));
    const Vec4 next = pathPoint(stroke.path, std::max(barbs + k + 1 - count, 0.0));
    const Vec4 step = vecSub(next, u);
    const double width = stroke.ownWidths() ? stroke.widthAt(k) : stroke.halfWidth;
    return ToothPlace{u, step, sideOf(step), width};
}

void drawBarbs(const Stroke& stroke, int count, double barbs, int first, int end) {
    // Texturing is turned off here and left off for the caller.
    setDrawState({.texturing = Toggle::off});
    // Long teeth standing 1.5 out from the outer edge.
    glBegin(GL_QUADS);
    // Long teeth are 0.15 of the step wide and stand 1.5 out from the outer edge at lateral +
    // width.
    for (int k = first; k < end; ++k) {
        const ToothPlace t = toothPlace(stroke, count, barbs, k);
        const Vec4 root =
            vecAdd(t.base, vecScale(t.normal, static_cast<float>(stroke.lateral + t.width)));
        const Vec4 along = vecScale(t.step, 0.15f);
        const Vec4 out = vecScale(t.normal, 1.5f);
        planeVertex(root);
        planeVertex(vecAdd(root, along));
        planeVertex(vecAdd(vecAdd(root, out), along));
        planeVertex(vecAdd(root, out));
    }
    glEnd();
    // Small teeth on the inner edge, growing and shrinking along the row.
    glBegin(GL_QUADS);
    for (int k = first; k < end; ++k) {
        const ToothPlace t = toothPlace(stroke, count, barbs, k);
        // sin(k) + 1 lies in [0, 2], so the inner teeth range from nothing up to 0.4 of a step
        // wide and 1.2 long, pointing inward along -normal.
        const float size = static_cast<float>(std::sin(static_cast<double>(k)) + 1.0);
        const Vec4 root =
            vecAdd(t.base, vecScale(t.normal, static_cast<float>(stroke.lateral - t.width)));
        const Vec4 along = vecScale(t.step, 0.2f * size);
        const Vec4 out = vecScale(t.normal, -0.6f * size);
        planeVertex(root);
        planeVertex(vecAdd(root, along));
        planeVertex(vecAdd(vecAdd(root, out), along));
        planeVertex(vecAdd(root, out));
    }
    glEnd();
}

}  // namespace

void strokeRibbon(const Path& path, double from, double to, const Vec4& texOffset, double texScale,
                  double lateral, double halfWidth, double barbs) {
    // count is the smallest of path.count and both table sizes, so every index below it exists in
    // points and widths.
    const int count = std::min(
        {path.count, static_cast<int>(path.points.size()), static_cast<int>(path.widths.size())});
    if (count < 2) {
        return;
    }
    const int last = count - 1;
    to = std::clamp(to, 0.0, static_cast<double>(last));
    from = std::clamp(from, 0.0, static_cast<double>(last));
    // Reversed ranges, or ranges ending before 1, draw nothing.
    if (!(from <= to) || to < 1.0) {
        return;
    }
    const Stroke stroke{path, texOffset, texScale, lateral, halfWidth};
    const std::vector<Vec4>& p = path.points;

    glBegin(GL_QUAD_STRIP);
    // A start on the last point takes the segment that ends there.
    const int l = std::min(static_cast<int>(std::floor(from)), last - 1);
    const float s = static_cast<float>(std::fabs(l + 1 - from));
    const Vec4 startStep = vecSub(p[l + 1], p[l]);
    const double startWidth =
        stroke.ownWidths() ? stroke.widthAt(l + 1) + (stroke.widthAt(l) - stroke.widthAt(l + 1)) * s
                           : halfWidth;
    stroke.emitPair(vecSub(p[l + 1], vecScale(startStep, s)), startStep, startWidth);

    const int e = static_cast<int>(std::floor(to));
    // Interior pairs sit on whole points l + 1 to e - 1, each set across the segment that starts
    // there.
    for (int k = l + 1; k < e; ++k) {
        stroke.emitPair(p[k], vecSub(p[k + 1], p[k]),
                        stroke.ownWidths() ? stroke.widthAt(k) : halfWidth);
    }
    // Since to >= 1, e = floor(to) is at least 1 and p[e - 1] exists. A whole-numbered to gives f
    // = 0, so the end pair sits on p[e] itself.
    const float f = static_cast<float>(std::fabs(e - to));
    const Vec4 endStep = vecSub(p[e], p[e - 1]);
    const double endWidth =
        stroke.ownWidths() ? stroke.widthAt(e) + (stroke.widthAt(e) - stroke.widthAt(e - 1)) * f
                           : halfWidth;
    stroke.emitPair(vecAdd(p[e], vecScale(endStep, f)), endStep, endWidth);
    glEnd();

    // Barbs cover the interior points l + 1 to e - 1 and are drawn only when barbs > 0.001, so a
    // negative value turns them off.
    if (barbs > 0.001) {
        drawBarbs(stroke, count, barbs, l + 1, e);
    }
}

void dottedStroke(const Path& path, double from, double to, double phase, double sideOffset) {
    // An infinite to would keep the loop below from ending, and NaN values would place dashes at
    // NaN, so non-finite input returns early.
    if (!std::isfinite(from) || !std::isfinite(to) || !std::isfinite(phase)) {
        return;
    }
    // slide is the fractional part of phase, in [0, 1), so the dashes advance one parameter unit
    // per unit of phase and then repeat; phase 2.25 and phase -0.75 both give 0.25.
    const double slide = phase - std::floor(phase);
    const float o = static_cast<float>(sideOffset);
    glBegin(GL_QUADS);
    // One dash per whole step from floor(from) while k < to, each starting at k + slide on the
    // curve.
    for (double k = std::floor(from); k < to; k += 1.0) {
        const double c = k + slide;
        const Vec4 here = pathPoint(path, c);
        const Vec4 along = unitStep(here, pathPoint(path, c + 1.0));
        const Vec4 normal = sideOf(along);
        const Vec4 near = vecAdd(here, vecScale(normal, o));
        // Each dash is 0.5 across, from sideOffset to sideOffset + 0.5 along the side, and 0.5
        // long along the unit step.
        const Vec4 far = vecAdd(here, vecScale(normal, o + 0.5f));
        const Vec4 ahead = vecScale(along, 0.5f);
        planeVertex(near);
        planeVertex(vecAdd(near, ahead));
        planeVertex(vecAdd(far, ahead));
        planeVertex(far);
    }
    glEnd();
}
