/*
 * Draws a first-half frame as two layers: the opening layer, then a depth clear and the machine
 * layer, each starting with blending and the shader profiles off.
 */
#include "show/first_half.h"

#include "render/draw_helpers.h"
#include "show/fixed_state.h"

void beginLayer(const RenderContext& context) {
    resetToCameraView(context);
    setDrawState({.depthTest = Toggle::off, .culling = Toggle::off});
}

void drawFirstHalf(Show& show, RenderContext& context) {
    const SceneFrame frame = sceneFrame(show, context);

    // The lit pass has cleared the frame.
    glDisable(GL_BLEND);
    cgProfilesOff(context);
    drawOpeningLayer(frame);

    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    cgProfilesOff(context);
    drawMachineLayer(frame);
}
