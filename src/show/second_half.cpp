#include "show/show.h"
#include "show/show_camera.h"

void drawSecondHalf(Show& /*show*/, RenderContext& context) {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    cgProfilesOff(context);
    glPushMatrix();
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    lookThroughCamera(context);
    resetDrawState();
    // The first group is painted strictly in drawing order.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glPopMatrix();
}
