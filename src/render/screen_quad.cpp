#include "render/screen_quad.h"

#include <GL/gl.h>

#include <cmath>

void drawQuad(double angle, double sx, double sy) {
    glScaled(std::fabs(sx), sy, 0.0);
    glRotated(angle, 0.0, 0.0, 1.0);
    // Mirrored texture coordinates swap u only.
    const float u0 = sx > 0.0 ? 0.0f : 1.0f;
    const float u1 = 1.0f - u0;
    glBegin(GL_QUADS);
    glTexCoord2f(u0, 0.0f);
    glVertex3f(-1.0f, -1.0f, 0.0f);
    glTexCoord2f(u1, 0.0f);
    glVertex3f(1.0f, -1.0f, 0.0f);
    glTexCoord2f(u1, 1.0f);
    glVertex3f(1.0f, 1.0f, 0.0f);
    glTexCoord2f(u0, 1.0f);
    glVertex3f(-1.0f, 1.0f, 0.0f);
    glEnd();
}
