#include "render/draw_helpers.h"

namespace {

void toggle(GLenum capability, Toggle t) {
    if (t == Toggle::on) {
        glEnable(capability);
    } else if (t == Toggle::off) {
        glDisable(capability);
    }
}

}  // namespace

void drawShape(GLuint list, double x, double y, double z, double angle, double sx, double sy) {
    glPushMatrix();
    glTranslated(x, y, z);
    glRotated(angle, 0.0, 0.0, 1.0);
    glScaled(sx, sy, 0.0);
    glCallList(list);
    glPopMatrix();
}

void drawFlatRect(double x0, double y0, double x1, double y1) {
    glBegin(GL_QUADS);
    glVertex3d(x0, y0, 0.0);
    glVertex3d(x1, y0, 0.0);
    glVertex3d(x1, y1, 0.0);
    glVertex3d(x0, y1, 0.0);
    glEnd();
}

void setBlendFactors(Blend mode) {
    switch (mode) {
        case Blend::darken:
            glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
            return;
        case Blend::multiply:
            glBlendFunc(GL_DST_COLOR, GL_ZERO);
            return;
        case Blend::tint:
            glBlendFunc(GL_ZERO, GL_SRC_COLOR);
            return;
        case Blend::add:
            glBlendFunc(GL_ONE, GL_ONE);
            return;
        case Blend::alpha:
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            return;
        case Blend::brighten:
            glBlendFunc(GL_DST_COLOR, GL_ONE);
            return;
        case Blend::shadow:
            glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
            return;
    }
}

void enableBlending(Blend mode) {
    glEnable(GL_BLEND);
    setBlendFactors(mode);
}

void setDrawState(const DrawState& state) {
    toggle(GL_TEXTURE_2D, state.texturing);
    if (state.blend) {
        enableBlending(*state.blend);
    } else {
        toggle(GL_BLEND, state.blending);
    }
    toggle(GL_DEPTH_TEST, state.depthTest);
    toggle(GL_CULL_FACE, state.culling);
}
