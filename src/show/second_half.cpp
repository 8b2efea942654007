#include <GL/gl.h>

#include <algorithm>

#include "render/draw_helpers.h"
#include "show/second_half_layers.h"
#include "show/show.h"

namespace {

// The backdrop: stripes, silhouettes, ornaments and the falling shapes, with
// the depth test always passing so that it is painted strictly in order.
void drawFirstGroup(const SceneFrame& frame) {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    cgProfilesOff(frame.context);
    glPushMatrix();
    lookFromCamera(frame.context);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);

    drawBackStripes(frame);
    drawFrontStripes(frame);
    drawSilhouettes(frame);
    drawScrollOrnaments(frame);
    drawFallingShapes(frame);

    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glPopMatrix();
}

// The canvas, the pictures, the trails, the glitter and the tower.
void drawSecondGroup(const SceneFrame& frame) {
    drawCanvasPattern(frame);
    drawFallingPictures(frame);
    setDrawState({.texturing = Toggle::off, .blending = Toggle::off, .depthTest = Toggle::off});
    drawFirstTrails(frame);

    // What the glitter and the tower find: depth test on, slot 10 bound,
    // depth writes on, blending and texturing off.
    setDrawState({.texturing = Toggle::off, .blending = Toggle::off, .depthTest = Toggle::on});
    bindSlot(frame, 10);
    glDepthMask(GL_TRUE);

    drawGlitter(frame);
    drawRisingTower(frame);
    drawSecondTrails(frame);
}

// The figure groups, interleaved with the eyes, the airship, the dark shapes,
// the arm row and the man.
void drawThirdGroup(const SceneFrame& frame) {
    drawFigureGroup(frame, FigureGroup::a);
    drawFigureGroup(frame, FigureGroup::b);
    drawFigureGroup(frame, FigureGroup::c);
    drawEyes(frame);
    drawFigureGroup(frame, FigureGroup::d);
    drawAirship(frame);
    drawFigureGroup(frame, FigureGroup::e);
    drawFigureGroup(frame, FigureGroup::f);
    drawDarkShapes(frame);
    drawArmRow(frame);
    drawMan(frame);
    drawFigureGroup(frame, FigureGroup::g);
}

}  // namespace

void drawSecondHalf(Show& show, RenderContext& context) {
    const SceneFrame frame = sceneFrame(show, context);

    drawFirstGroup(frame);

    glClearColor(0, 0, 0, 0);
    glDisable(GL_BLEND);
    glDepthFunc(GL_LESS);
    cgProfilesOff(context);
    glPushMatrix();
    lookFromCamera(context);
    drawSecondGroup(frame);

    // The figures are painted over everything in drawing order.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    glLineWidth(static_cast<GLfloat>(std::max(1.0, context.viewWidth / 300.0)));
    drawThirdGroup(frame);
    glPopMatrix();
}
