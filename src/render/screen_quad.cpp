/*
 * Draws unit squares with texture coordinates, which can be turned, scaled and mirrored.
 */
#include "render/screen_quad.h"

#include "gl1/opengl.h"

#include <cmath>

void drawQuad(double angle, double sx, double sy) {
    // OpenGL applies these to vertices in reverse order, so the square is turned first and scaled
    // after.
    glScaled(std::fabs(sx), sy, 0.0);
    glRotated(angle, 0.0, 0.0, 1.0);
    // Mirrored texture coordinates swap u only.
    const float u0 = sx > 0.0 ? 0.0f : 1.0f;
    const float u1 = 1.0f - u0;
    drawUnitSquare(u0, 0.0, u1, 1.0);
}

void drawUnitSquare(double u0, double v0, double u1, double v1) {
    glBegin(GL_QUADS);
    glTexCoord2d(u0, v0);
    glVertex3f(-1.0f, -1.0f, 0.0f);
    glTexCoord2d(u1, v0);
    glVertex3f(1.0f, -1.0f, 0.0f);
    glTexCoord2d(u1, v1);
    glVertex3f(1.0f, 1.0f, 0.0f);
    glTexCoord2d(u0, v1);
    glVertex3f(-1.0f, 1.0f, 0.0f);
    glEnd();
}
