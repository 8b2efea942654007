/*
 * Puts the fixed-function pipeline into known states: shader profiles off, the common toggles off
 * with a white colour, and the show's projection.
 */
#include "show/fixed_state.h"

#include <GL/gl.h>
#include <GL/glu.h>

void cgProfilesOff(RenderContext& context) {
    cgDisableVertexProfile(context.cg);
    cgDisableFragmentProfile(context.cg);
}

void resetDrawState() {
    glDisable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_LIGHT0);
    glDisable(GL_TEXTURE_2D);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glDisable(GL_FOG);
}

void applyShowProjection(const RenderContext& context) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // A fovOffset of 5 gives an 80-degree vertical field of view.
    gluPerspective(75.0 + context.fovOffset, 1.0, context.nearPlane, context.farPlane);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
