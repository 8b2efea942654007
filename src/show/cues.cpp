/*
 * Draws tables of dial, gadget and eye cues, skipping each cue whose time window is closed at the
 * frame's t. Every drawn cue sits inside its own matrix push, is placed by moveTo, and gets a
 * phase from its rate plus, where set, the treble. Texturing that a cue turns off stays off for
 * the cues after it.
 */
#include "show/cues.h"

#include <GL/gl.h>

#include "effects/blinking_eye.h"
#include "effects/dial_wheel.h"
#include "effects/track_gadget.h"
#include "render/draw_helpers.h"

namespace {

// rate * t, pushed by the treble only where a cue asks for it (so that an
// unpushed phase is exactly rate * t).
double phaseAt(const SceneFrame& frame, double rate, double treble) {
    const double phase = rate * frame.t;
    // Example: rate -0.5 and treble 2.0 at t = 60 with a frame treble of 0.1 gives -30 + 0.2 =
    // -29.8.
    return treble == 0.0 ? phase : phase + treble * frame.treble;
}

}  // namespace

void moveTo(const Place& place) {
    // The translate comes first, so the scale and the turn act about the figure's own origin.
    glTranslated(place.x, place.y, place.z);
    glScaled(place.sx, place.sy, place.sz);
    glRotated(place.angle, 0, 0, 1);
}

void drawDialCues(const SceneFrame& frame, std::span<const DialCue> cues) {
    for (const DialCue& cue : cues) {
        if (!windowOpen(cue.from, cue.to, frame.t)) {
            continue;
        }
        if (cue.texturing == CueTexturing::off) {
            setDrawState({.texturing = Toggle::off});
        }
        glPushMatrix();
        moveTo(cue.place);
        drawDialWheel(frame.random, phaseAt(frame, cue.rate, cue.treble), false);
        glPopMatrix();
    }
}

void drawGadgetCues(const SceneFrame& frame, std::span<const GadgetCue> cues) {
    for (const GadgetCue& cue : cues) {
        if (!windowOpen(cue.from, cue.to, frame.t)) {
            continue;
        }
        glPushMatrix();
        moveTo(cue.place);
        drawTrackGadget(frame.random, phaseAt(frame, cue.rate, cue.treble), cue.length,
                        frame.show.scratch.gadget);
        glPopMatrix();
    }
}

void drawEyeCues(const SceneFrame& frame, std::span<const EyeCue> cues) {
    for (const EyeCue& cue : cues) {
        if (!windowOpen(cue.from, cue.to, frame.t)) {
            continue;
        }
        // Reseeding for every eye makes each eye's draws independent of what was drawn before it.
        showSeed(frame.random, 52345345);
        setDrawState({.texturing = Toggle::off});
        bindSlot(frame, TextureSlot::pattern);
        glPushMatrix();
        moveTo(cue.place);
        blinkingEye(frame.random, phaseAt(frame, cue.rate, 0.0));
        glPopMatrix();
    }
}
