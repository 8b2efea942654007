/*
 * Builds each frame's SceneFrame and walks element tables, along with the small conversions both
 * halves share: window tests, ramps at show time, slot binding, the camera reset and line widths.
 */
#include "show/scene_kit.h"

#include <GL/gl.h>

#include <algorithm>

#include "base/curves.h"
#include "show/fixed_state.h"
#include "show/show_camera.h"

SceneFrame sceneFrame(Show& show, RenderContext& context) {
    return SceneFrame{
        show, context, show.clock.random, show.clock.showTime, showTreble(show), showBass(show)};
}

bool windowOpen(double from, double to, double t) {
    // At t equal to either edge nothing draws; infinite edges never close.
    return t > from && t < to;
}

void drawElements(const SceneFrame& frame, std::span<const SceneElement> elements) {
    for (const SceneElement& element : elements) {
        // Each element is marked whether or not its window is open.
        markElement(frame.context, element.mark);
        if (windowOpen(element.from, element.to, frame.t)) {
            element.draw(frame);
        }
    }
    markElement(frame.context, nullptr);
}

double frameRamp(const SceneFrame& frame, double a, double k) {
    return ramp(frame.t, a, k);
}

void bindSlot(const SceneFrame& frame, TextureSlot slot) {
    bindTextureSlot(frame.context, slotNumber(slot));
}

void resetToCameraView(const RenderContext& context) {
    // Model-view is left current for the camera setup that follows.
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    lookThroughCamera(context);
    resetDrawState();
}

Vec4 texOffset(double u, double v) {
    return makeVec(static_cast<float>(u), static_cast<float>(v), 0.0f);
}

float lineWidthFor(int width, double divisor) {
    // A width of 1200 with divisor 300 gives 4; a width of 200 gives 0.67, raised to 1.
    return static_cast<float>(std::max(1.0, width / divisor));
}
