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

FirstHalfFrame firstHalfFrame(Show& show, RenderContext& context) {
    return FirstHalfFrame{show,          context,          showGenerator,
                          show.showTime, showTreble(show), showBass(show)};
}

void drawFirstHalf(Show& show, RenderContext& context) {
    const FirstHalfFrame frame = firstHalfFrame(show, context);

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
