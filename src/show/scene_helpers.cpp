/*
 * Small helpers the scenes share: counting loop rows, burning random draws, picking a tint,
 * placing a display list, and naming blend functions. The random helpers advance the caller's
 * generator, so every later draw depends on their call order.
 */
#include "show/scene_helpers.h"

#include <cmath>

int envelopeCount(double limit) {
    // Written negated so NaN, zero and negatives all give no rows.
    if (!(limit > 0.0)) {
        return 0;
    }
    // Guard the conversion; no scene draws anywhere near this many rows.
    if (limit > 1e9) {
        return 1000000000;
    }
    // Rows 0 to ceil(limit) - 1 pass row < limit, so 2.3 gives 3 rows and 3.0 gives 3.
    return static_cast<int>(std::ceil(limit));
}

int skipDraws(RandomGenerator& g, double count) {
    const int draws = envelopeCount(count);
    for (int i = 0; i < draws; ++i) {
        nextRandom(g);
    }
    return draws;
}

Rgb randomTint(RandomGenerator& g) {
    const double u1 = frand(g);
    const double u2 = frand(g);
    const double r = 0.3 + 0.5 * u1;
    const double b = (u2 + 0.5) * r;
    // The red and green channels match; for example, u1 = 0.4 and u2 = 0.1 give r = 0.5 and b =
    // 0.3.
    return Rgb{static_cast<float>(r), static_cast<float>(r), static_cast<float>(b)};
}

void drawShape(GLuint list, double x, double y, double z, double angle, double sx, double sy) {
    glPushMatrix();
    glTranslated(x, y, z);
    glRotated(angle, 0.0, 0.0, 1.0);
    glScaled(sx, sy, 0.0);
    glCallList(list);
    glPopMatrix();
}

void blendDarken() {
    glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
}
void blendMultiply() {
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
}
void blendTint() {
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
}
void blendAdd() {
    glBlendFunc(GL_ONE, GL_ONE);
}
void blendAlpha() {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}
