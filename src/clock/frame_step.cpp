/*
 * Runs one frame of the demo. It measures the frame step, advances demo time, fills the spectrum
 * from the music, renders the show, and then decides whether the show has ended or the closing
 * fade has finished. startDemoClock must run first, so that the clock's reference and lastClock
 * start at the same moment. Once the closing latch is set, one fade amount drives both the music
 * volume and a darkening overlay.
 */
#include "clock/frame_step.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>

#include "render/screen_quad.h"

void startDemoClock(DemoState& state) {
    resetClock(state.clock, state.counter);
    state.clock.lastClock = readClock(state.clock, state.counter);
    state.demo.demoTime = 0.0;
    // Marked points start at zero with the clock.
    std::fill(std::begin(state.frame.markedPoint), std::end(state.frame.markedPoint), 0.0);
}

double closingAmount(const DemoState& state, const Settings& settings) {
    // For example, with closingRate 0.8, half a second after finishTime gives a progress of 0.4.
    const double progress = (state.demo.demoTime - settings.finishTime) * settings.closingRate;
    double a = std::clamp(progress, 0.0, 1.0);
    if (state.demo.syncToMusic) {
        a = 1.0;
    }
    return a;
}

namespace {

// Multiplies whatever the overlay covers by 1 - a.
void drawClosingOverlay(double a) {
    // All GL attributes and the current matrix are saved and restored, so the show's own settings
    // survive the overlay.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glLoadIdentity();
    gluLookAt(0, 3, 0, 0, 0, 0, 0, 0, 1);
    glScalef(1.0f, 1.0f, 0.7f);
    glEnable(GL_BLEND);
    // The destination is multiplied by (1 - source colour); with colour a, a = 1 turns everything
    // black.
    glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
    glDisable(GL_LIGHTING);
    glColor3d(a, a, a);
    glDisable(GL_TEXTURE_2D);
    drawQuad(0, 50, 50);
    glPopMatrix();
    glPopAttrib();
}

}  // namespace

FrameOutcome stepFrame(DemoState& state, const Settings& settings, const Variant& variant) {
    measureFrameDelta(state.clock, state.counter, state.demo, state.music, showGenerator);
    // Control values are cleared every frame before the show writes them.
    std::fill(std::begin(state.frame.controlValues), std::end(state.frame.controlValues), 0.0);
    state.demo.demoTime += state.demo.frameDelta;
    if (state.music != nullptr) {
        state.music->spectrum(state.music->self, state.frame.spectrum);
    }

    // The show renders with additive blending set.
    glBlendFunc(GL_ONE, GL_ONE);
    if (variant.multisampleEnabled) {
        glEnable(GL_MULTISAMPLE);
    } else {
        glDisable(GL_MULTISAMPLE);
    }
    if (state.show != nullptr && state.context != nullptr) {
        // The show warps the step it is given; the next frame measures anew.
        double step = state.demo.frameDelta;
        state.show->renderFrame(step, *state.context, state.frame);
    }

    // When endOnlyWithMusic is set, the end time counts only while music is attached.
    const bool endApplies = !variant.endOnlyWithMusic || state.music != nullptr;
    if (endApplies && state.demo.demoTime > variant.endTime) {
        return FrameOutcome::showOver;
    }
    if (settings.finished) {
        const double a = closingAmount(state, settings);
        if (state.music != nullptr) {
            // The volume falls from 255 at a = 0 to 0 at a = 1; for example, a = 0.4 gives 153.
            state.music->setVolume(state.music->self, static_cast<int>(255.0 - a * 255.0));
        }
        drawClosingOverlay(a);
        // The show counts as closed once the fade is within float rounding of complete.
        if (a > static_cast<double>(0.999f)) {
            return FrameOutcome::closed;
        }
    }
    return FrameOutcome::running;
}
