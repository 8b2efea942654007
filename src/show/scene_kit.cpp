#include "show/scene_kit.h"

#include "gl1/opengl.h"

#include <algorithm>

#include "base/curves.h"
#include "show/show_camera.h"

SceneFrame sceneFrame(Show& show, RenderContext& context) {
    return SceneFrame{show, context, show.random, show.showTime, showTreble(show), showBass(show)};
}

double frameRamp(const SceneFrame& frame, double a, double k) {
    return ramp(frame.t, a, k);
}

void bindSlot(const SceneFrame& frame, TextureSlot slot) {
    bindTextureSlot(frame.context, slotNumber(slot));
}

void texturing(bool on) {
    if (on) {
        glEnable(GL_TEXTURE_2D);
    } else {
        glDisable(GL_TEXTURE_2D);
    }
}

void lookFromCamera(const RenderContext& context) {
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
    return static_cast<float>(std::max(1.0, width / divisor));
}
