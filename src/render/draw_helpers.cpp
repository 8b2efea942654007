#include "render/draw_helpers.h"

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
