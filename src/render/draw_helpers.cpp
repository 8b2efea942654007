/*
 * Thin wrappers over fixed-function OpenGL: placing display lists and flat quads, and setting
 * blend factors and capability switches from the Blend and Toggle choices, with the factor table
 * indexed by the Blend value.
 */
#include "render/draw_helpers.h"

#include <iterator>

namespace {

struct BlendFactors {
    GLenum source;
    GLenum destination;
};

// In the order of Blend.
constexpr BlendFactors kBlendFactors[] = {
    {GL_ZERO, GL_ONE_MINUS_SRC_COLOR},       // darken
    {GL_DST_COLOR, GL_ZERO},                 // multiply
    {GL_ZERO, GL_SRC_COLOR},                 // tint
    {GL_ONE, GL_ONE},                        // add
    {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},  // alpha
    {GL_DST_COLOR, GL_ONE},                  // brighten
    {GL_ZERO, GL_ONE_MINUS_SRC_ALPHA},       // shadow
};
// Keeps the table and the enum in step: adding a mode without its row fails to compile.
static_assert(std::size(kBlendFactors) == static_cast<size_t>(Blend::shadow) + 1);

// keep leaves the capability as it is.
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
    // A z scale of zero flattens the list onto the z plane of the translation.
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
    const BlendFactors& factors = kBlendFactors[static_cast<int>(mode)];
    glBlendFunc(factors.source, factors.destination);
}

void enableBlending(Blend mode) {
    glEnable(GL_BLEND);
    setBlendFactors(mode);
}

void setDrawState(const DrawState& state) {
    toggle(GL_TEXTURE_2D, state.texturing);
    // A given blend mode wins over the blending toggle, which is then ignored.
    if (state.blend) {
        enableBlending(*state.blend);
    } else {
        toggle(GL_BLEND, state.blending);
    }
    toggle(GL_DEPTH_TEST, state.depthTest);
    toggle(GL_CULL_FACE, state.culling);
}
