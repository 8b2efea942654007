/*
 * Draws squares that face the viewer. faceViewer overwrites the rotation and scale part of the
 * current modelview matrix with identity, keeping its translation. It then scales in x and y and
 * rotates about the view axis. The two draw functions pass different corner coordinates to
 * drawUnitSquare: a fixed 0 to 4 range, or a size-by-size window starting at uStart, vStart.
 */
#include "effects/billboard.h"

#include "gl1/opengl.h"

#include "render/screen_quad.h"

namespace {

void faceViewer(double angle, double sx, double sy) {
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    // The upper-left 3×3 block of the column-major 4×4 matrix. Elements 12 to 14, the translation,
    // are left as they are.
    static constexpr int kBlock[9] = {0, 1, 2, 4, 5, 6, 8, 9, 10};
    static constexpr GLfloat kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) {
        m[kBlock[i]] = kIdentity[i];
    }
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(m);
    // A z scale of 0 flattens the square onto the plane facing the viewer.
    glScaled(sx, sy, 0.0);
    glRotated(angle, 0.0, 0.0, 1.0);
}

}  // namespace

void drawBillboardTiled(double angle, double sx, double sy) {
    faceViewer(angle, sx, sy);
    drawUnitSquare(0.0, 0.0, 4.0, 4.0);
}

void drawBillboardWindow(double angle, double sx, double sy, double uStart, double vStart,
                         double size) {
    faceViewer(angle, sx, sy);
    drawUnitSquare(uStart, vStart, uStart + size, vStart + size);
}
