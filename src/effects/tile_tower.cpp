/*
 * Cuts tiles out of a texture atlas and stacks them. drawAtlasTile maps one atlas row onto a quad.
 * drawTower stacks k such quads at quarter-height steps and picks each tile's row by its position
 * in the stack. drawTowerGlint covers the same height with one blended quad whose texture offset
 * and scale come from random draws and the time.
 */
#include "effects/tile_tower.h"

#include <GL/gl.h>

#include "render/draw_helpers.h"

void drawAtlasTile(int row) {
    const float bottom = row == 3 ? -0.5f : 0.0f;
    // For row 2, v runs from 0.265 to 0.3725.
    const float v0 = 0.1275f * row + 0.01f;
    const float v1 = 0.1275f * (row + 1) - 0.01f;
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, v0);
    glVertex2f(-1.0f, bottom);
    glTexCoord2f(1.0f, v0);
    glVertex2f(1.0f, bottom);
    glTexCoord2f(1.0f, v1);
    glVertex2f(1.0f, 1.0f);
    glTexCoord2f(0.0f, v1);
    glVertex2f(-1.0f, 1.0f);
    glEnd();
}

void drawTower(int k) {
    for (int i = 0; i < k; ++i) {
        int row = 0;
        if (i == 0) {
            row = 7;
        }
        // This test comes after the base test and overrides it, so with k = 1 the only tile is row
        // 6, and with k = 2 both tiles are row 6.
        if (i == 1 || i == k - 1) {
            row = 6;
        }
        glPushMatrix();
        // The scale is applied before the translate, so translating by i moves i quarter units,
        // and tile i spans y = i/4 to (i + 1)/4.
        glScaled(1.0, 0.25, 1.0);
        glTranslated(0.0, i, 0.0);
        drawAtlasTile(row);
        glPopMatrix();
    }
}

void drawTowerGlint(RandomGenerator& random, int k, double t) {
    enableBlending(Blend::alpha);
    const double u1 = frand(random);
    const double u2 = frand(random);
    const double g = 0.5 * u1 + 0.3;
    glColor4d(g, g, (u2 + 0.5) * g, 0.5);
    setDrawState({.texturing = Toggle::on});

    glPushMatrix();
    glScaled(1.0, 0.25, 1.0);
    const double w1 = frand(random);
    const double w2 = frand(random);
    const double w3 = frand(random);
    const double a = static_cast<float>((0.5 - w1) * t * 4.0);
    const double b = static_cast<float>((0.5 - w2) * t * 4.0);
    const double c = (0.2 * w3 + 0.1) * 0.7;
    glBegin(GL_QUADS);
    // Across the quad's width of 2, s spans 8c. Up its height, t spans k * c. The y scale makes
    // vertex height k equal to the tower's k quarter-height tiles.
    glTexCoord2d((b - 1.0) * c * 4.0, a * c);
    glVertex2d(-1.0, 0.0);
    glTexCoord2d((b + 1.0) * c * 4.0, a * c);
    glVertex2d(1.0, 0.0);
    glTexCoord2d((b + 1.0) * c * 4.0, (k + a) * c);
    glVertex2d(1.0, k);
    glTexCoord2d((b - 1.0) * c * 4.0, (k + a) * c);
    glVertex2d(-1.0, k);
    glEnd();
    glPopMatrix();
    // Only blending is switched off; texturing stays on and the colour stays as set.
    setDrawState({.blending = Toggle::off});
}
