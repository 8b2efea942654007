/*
 * Places the limb pairs of a figure that follows a path. For each station listed in the table,
 * drawLimbPairs finds the root points from two path samples and the layout, turns the side vector
 * by a rowing swing and then by the pair's own turn, and passes each limb to narrowLeafStrip, a
 * kinked curlingStrip.
 */
#include "effects/limb_pairs.h"

#include <cmath>

#include "effects/figure_geometry.h"

namespace {

// Scans every entry without stopping, so a later match replaces an earlier one; returns nullptr
// when no entry matches.
const LimbPair* pairAt(std::span<const LimbPair> pairs, int station) {
    const LimbPair* found = nullptr;
    for (const LimbPair& candidate : pairs) {
        if (candidate.station == station) {
            found = &candidate;
        }
    }
    return found;
}

}  // namespace

void drawLimbPairs(const Path& path, double position, double growth,
                   std::span<const LimbPair> pairs, const LimbLayout& layout) {
    // The loop starts at station 2, so growth at or below 0.2 has nothing to draw; the negated
    // test also returns on NaN.
    if (!(10.0 * growth > 2.0)) {
        return;
    }
    // Stations run while j < 10 * growth: growth 1 reaches station 9, and growth 0.5 covers only
    // stations 2-4.
    for (int j = 2; j < 10.0 * growth; ++j) {
        const LimbPair* pair = pairAt(pairs, j);
        if (pair == nullptr) {
            continue;
        }
        const double x = 0.02 * j;
        const float taper = bodyTaper(x);
        const Vec4 p1 = pathPoint(path, position + layout.stride * x);
        const Vec4 p2 = pathPoint(path, position + layout.stride * 0.02 * (j + 1));
        Vec4 left = vecScale(sideOf(unitStep(p1, p2)), layout.sideScale);
        const Vec4 shift = vecScale(left, layout.shift);
        // The roots sit rootOffset * taper side units either side of the spine, and shift moves
        // both. For the crawler's station 4 (sideScale 1, rootOffset 0.1, taper 1), that is 0.1
        // out.
        const Vec4 leftRoot = vecAdd(vecAdd(p1, vecScale(left, layout.rootOffset * taper)), shift);
        const Vec4 rightRoot = vecAdd(vecSub(p1, vecScale(left, layout.rootOffset * taper)), shift);
        Vec4 right = left;
        // The phase includes -3.3 * position, so the limbs row as the figure moves along. The
        // right limb swings the opposite way, 2 rad out of step with the left.
        left = turnedAboutZ(left, layout.swing * std::sin(1.2 * j - 3.3 * position));
        right = turnedAboutZ(right, -layout.swing * std::sin(1.2 * j + 2.0 - 3.3 * position));
        left = turnedAboutZ(left, pair->left.turn);
        right = turnedAboutZ(right, pair->right.turn);
        narrowLeafStrip(leftRoot, vecScale(left, pair->left.length), pair->left.bend);
        narrowLeafStrip(rightRoot, vecScale(right, pair->right.length), pair->right.bend);
    }
}

void narrowLeafStrip(const Vec4& base, const Vec4& direction, double bend) {
    curlingStrip(base, direction, bend, 0.14f, 0.05f, 0.12);
}
