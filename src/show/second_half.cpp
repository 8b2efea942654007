// The second half: three groups of layers, each a table of its elements in
// drawing order with their windows of show time. An element open both ways is
// drawn every frame and decides from the show time whether and how it shows.
#include "show/second_half.h"

#include <GL/gl.h>

#include "render/draw_helpers.h"
#include "show/fixed_state.h"
#include "show/second_half_layers.h"

namespace {

// The backdrop: stripes, silhouettes, ornaments and the falling shapes.
constexpr SceneElement kBackdropElements[] = {
    {"second half backdrop: back stripes", drawBackStripes, -kAlways, 185},
    {"second half backdrop: front stripes", drawFrontStripes, 156, kAlways},
    {"second half backdrop: silhouettes", drawSilhouettes},
    {"second half backdrop: scroll ornaments", drawScrollOrnaments},
    {"second half backdrop: falling shapes", drawFallingShapes},
};

// The canvas, the pictures, the trails, the glitter and the tower.
constexpr SceneElement kMiddleElements[] = {
    {"second half middle: canvas pattern", drawCanvasPattern},
    {"second half middle: falling pictures", drawFallingPictures},
    {"second half middle: first trails", drawFirstTrails},
    {"second half middle: glitter", drawGlitter},
    {"second half middle: rising tower", drawRisingTower},
    {"second half middle: second trails", drawSecondTrails},
};

// The figure groups, interleaved with the eyes, the airship, the dark shapes,
// the arm row and the man.
constexpr SceneElement kFigureElements[] = {
    {"second half figures: figure group a", drawFigureGroup<FigureGroup::a>, 147, 185},
    {"second half figures: figure group b", drawFigureGroup<FigureGroup::b>, 147, 206},
    {"second half figures: figure group c", drawFigureGroup<FigureGroup::c>, 158, 190},
    {"second half figures: eyes", drawEyes},
    {"second half figures: figure group d", drawFigureGroup<FigureGroup::d>, 175, 198},
    {"second half figures: airship", drawAirship},
    {"second half figures: figure group e", drawFigureGroup<FigureGroup::e>, 172, 201},
    {"second half figures: figure group f", drawFigureGroup<FigureGroup::f>, 157, 181},
    {"second half figures: dark shapes", drawDarkShapes},
    {"second half figures: arm row", drawArmRow},
    {"second half figures: man", drawMan, 176, 195},
    {"second half figures: figure group g", drawFigureGroup<FigureGroup::g>, 148, kAlways},
};

}  // namespace

void drawSecondHalf(Show& show, RenderContext& context) {
    const SceneFrame frame = sceneFrame(show, context);

    // The backdrop is painted strictly in drawing order: the depth test
    // always passes. The lit pass has cleared colour and depth; the
    // silhouettes mark samples in the stencil buffer.
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    cgProfilesOff(context);
    glPushMatrix();
    resetToCameraView(context);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    drawElements(frame, kBackdropElements);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glPopMatrix();

    glDisable(GL_BLEND);
    glDepthFunc(GL_LESS);
    cgProfilesOff(context);
    glPushMatrix();
    resetToCameraView(context);
    drawElements(frame, kMiddleElements);

    // The figures are painted over everything in drawing order.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    glLineWidth(lineWidthFor(context.viewWidth, 300.0));
    drawElements(frame, kFigureElements);
    glPopMatrix();
}
