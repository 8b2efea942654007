/*
 * Drives one frame. It copies the frame's spectrum into the show, advances the show clock, sets
 * the projection and camera, and runs the lit pass with dispatchScene as its drawing callback. It
 * then restores the projection and multiplies the picture by the opening tint and the closing fade
 * when they change it. All GL attributes are pushed at the start and popped at the end, so state
 * set by the scenes does not leak into the next frame.
 */
#include "show/show.h"

#include <GL/glu.h>

#include <algorithm>

#include "base/curves.h"
#include "render/draw_helpers.h"
#include "render/lit_pass.h"
#include "render/screen_quad.h"
#include "show/first_half.h"
#include "show/fixed_state.h"
#include "show/second_half.h"
#include "show/show_camera.h"
#include "show/show_clock.h"

namespace {

// A full-view quad multiplying the picture by `colour`.
void drawTintOverlay(const Rgb& colour) {
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    resetDrawState();
    // The identity modelview plus a camera at z = 1 looking at the origin places drawQuad in
    // front. With depth testing off, the quad covers every pixel whatever was drawn before.
    gluLookAt(0, 0, 1, 0, 0, 0, 0, 1, 0);
    setDrawState({.texturing = Toggle::off, .blend = Blend::tint, .depthTest = Toggle::off});
    glColor3f(colour.r, colour.g, colour.b);
    drawQuad(0, 10, 10);
    glPopMatrix();
}

// A tint whose every channel reaches one (colours are clamped to one before
// they blend) multiplies the picture by one: the same bytes without the pass.
bool changesPicture(const Rgb& tint) {
    // The comparison is strict, so a channel of exactly 1.0 counts as unchanged.
    return tint.r < 1.0f || tint.g < 1.0f || tint.b < 1.0f;
}

}  // namespace

void renderFrame(Show& show, double dt, RenderContext& context, FrameRecord& frame) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    // Copies a fixed 256 entries, so frame.spectrum must hold at least 256 values.
    std::copy(frame.spectrum, frame.spectrum + 256, show.spectrum);
    advanceShowClock(show.clock, dt);
    const double showTime = show.clock.showTime;

    context.nearPlane = 0.01;
    context.farPlane = 250.0;
    applyShowProjection(context);
    glPushMatrix();
    // The lit pass clears the frame to it before the scenes draw.
    glClearColor(0, 0, 0, 0);

    context.camera = showCameraAt(showTime, show.clock.random);
    context.lightCamera = lightCameraFor(context.camera);
    // The widening is added only for the lit pass. It is reset to zero and the projection is
    // reapplied right after.
    context.fovOffset += fovOffsetFor(context.viewWidth, context.viewHeight);

    drawLitPass(context, context.viewWidth, context.viewHeight, dispatchScene, &show,
                context.camera, context.lightCamera);

    context.fovOffset = 0.0;
    applyShowProjection(context);
    cgProfilesOff(context);
    glPopMatrix();

    Rgb colour;
    // Both overlays can apply in the same frame, and their tints then multiply.
    if (openingTint(showTime, colour) && changesPicture(colour)) {
        markElement(context, "frame: opening tint");
        drawTintOverlay(colour);
    }
    if (closingFade(showTime, show.fadeStart, show.fadeRate, colour) && changesPicture(colour)) {
        markElement(context, "frame: closing fade");
        drawTintOverlay(colour);
    }
    // Passing null closes the last marked element.
    markElement(context, nullptr);

    glPopAttrib();
    glFlush();
}

void dispatchScene(void* user, RenderContext& context) {
    Show* show = static_cast<Show*>(user);
    if (show == nullptr) {
        return;
    }
    // Show time of exactly 141.0 still draws the first half.
    if (show->clock.showTime <= 141.0) {
        drawFirstHalf(*show, context);
    } else {
        drawSecondHalf(*show, context);
    }
}
