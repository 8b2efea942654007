#include "show/first_half.h"

#include "show/show_camera.h"

namespace {

void beginLayer(RenderContext& context) {
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    lookThroughCamera(context);
    resetDrawState();
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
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
