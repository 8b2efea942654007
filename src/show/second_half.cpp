// The second half: three groups of layers, each layer drawn every frame in
// this order and deciding from the show time whether and how it shows. The
// calls below are its index, with the show times each layer is seen at.
#include "gl1/opengl.h"

#include "render/draw_helpers.h"
#include "show/second_half_layers.h"
#include "show/show.h"

namespace {

// The backdrop: stripes, silhouettes, ornaments and the falling shapes, with
// the depth test always passing so that it is painted strictly in order.
void drawFirstGroup(const SceneFrame& frame) {
    glClearColor(0, 0, 0, 0);
    glClearStencil(0);  // the silhouettes mark samples in it
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    cgProfilesOff(frame.context);
    glPushMatrix();
    lookFromCamera(frame.context);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);

    markElement(frame.context, "second half backdrop: back stripes");
    drawBackStripes(frame);  // until 185 s
    markElement(frame.context, "second half backdrop: front stripes");
    drawFrontStripes(frame);  // from 156 s
    markElement(frame.context, "second half backdrop: silhouettes");
    drawSilhouettes(frame);  // each in its own window
    markElement(frame.context, "second half backdrop: scroll ornaments");
    drawScrollOrnaments(frame);  // until 166 s
    markElement(frame.context, "second half backdrop: falling shapes");
    drawFallingShapes(frame);  // 211 to 241.3 s

    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glPopMatrix();
    markElement(frame.context, nullptr);
}

// The canvas, the pictures, the trails, the glitter and the tower.
void drawSecondGroup(const SceneFrame& frame) {
    markElement(frame.context, "second half middle: canvas pattern");
    drawCanvasPattern(frame);  // always; a second patch from 192 s
    markElement(frame.context, "second half middle: falling pictures");
    drawFallingPictures(frame);  // until 158 s
    setDrawState({.texturing = Toggle::off, .blending = Toggle::off, .depthTest = Toggle::off});
    markElement(frame.context, "second half middle: first trails");
    drawFirstTrails(frame);  // 190 to 220 s

    // What the glitter and the tower find: depth test on, slot 10 bound,
    // depth writes on, blending and texturing off.
    setDrawState({.texturing = Toggle::off, .blending = Toggle::off, .depthTest = Toggle::on});
    bindSlot(frame, TextureSlot::blob);
    glDepthMask(GL_TRUE);

    markElement(frame.context, "second half middle: glitter");
    drawGlitter(frame);  // from 169 s, a second batch until 186 s
    markElement(frame.context, "second half middle: rising tower");
    drawRisingTower(frame);  // from the variant's tower start (218 or 220 s)
    markElement(frame.context, "second half middle: second trails");
    drawSecondTrails(frame);  // 217 to 239 s
    markElement(frame.context, nullptr);
}

// The figure groups, interleaved with the eyes, the airship, the dark shapes,
// the arm row and the man.
void drawThirdGroup(const SceneFrame& frame) {
    markElement(frame.context, "second half figures: figure group a");
    drawFigureGroup(frame, FigureGroup::a);  // 147 to 185 s
    markElement(frame.context, "second half figures: figure group b");
    drawFigureGroup(frame, FigureGroup::b);  // 147 to 206 s
    markElement(frame.context, "second half figures: figure group c");
    drawFigureGroup(frame, FigureGroup::c);  // 158 to 190 s
    markElement(frame.context, "second half figures: eyes");
    drawEyes(frame);  // 155 to 189.5 s
    markElement(frame.context, "second half figures: figure group d");
    drawFigureGroup(frame, FigureGroup::d);  // 175 to 198 s
    markElement(frame.context, "second half figures: airship");
    drawAirship(frame);  // always, drifting right from 145 s
    markElement(frame.context, "second half figures: figure group e");
    drawFigureGroup(frame, FigureGroup::e);  // 172 to 201 s
    markElement(frame.context, "second half figures: figure group f");
    drawFigureGroup(frame, FigureGroup::f);  // 157 to 181 s
    markElement(frame.context, "second half figures: dark shapes");
    drawDarkShapes(frame);  // a shape until 161 s, a black band always
    markElement(frame.context, "second half figures: arm row");
    drawArmRow(frame);  // until 156 s
    markElement(frame.context, "second half figures: man");
    drawMan(frame);  // 176 to 195 s
    markElement(frame.context, "second half figures: figure group g");
    drawFigureGroup(frame, FigureGroup::g);  // from 148 s, leaving after 200 s
    markElement(frame.context, nullptr);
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
    glLineWidth(lineWidthFor(context.viewWidth, 300.0));
    drawThirdGroup(frame);
    glPopMatrix();
}
