#include "show/first_half.h"

#include "render/draw_helpers.h"

namespace {

// Both layers are painted strictly in drawing order.
void beginLayer(const RenderContext& context) {
    lookFromCamera(context);
    setDrawState({.depthTest = Toggle::off, .culling = Toggle::off});
}

}  // namespace

void drawFirstHalf(Show& show, RenderContext& context) {
    const SceneFrame frame = sceneFrame(show, context);

    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    cgProfilesOff(context);
    glPushMatrix();
    beginLayer(context);
    drawOpeningLayer(frame);
    glPopMatrix();

    glClearColor(0, 0, 0, 0);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    cgProfilesOff(context);
    glPushMatrix();
    beginLayer(context);
    drawMachineLayer(frame);
}
