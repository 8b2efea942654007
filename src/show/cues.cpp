#include "show/cues.h"

#include "gl1/opengl.h"

#include "effects/blinking_eye.h"
#include "effects/dial_wheel.h"
#include "effects/track_gadget.h"

namespace {

// rate * t, pushed by the treble only where a cue asks for it (so that an
// unpushed phase is exactly rate * t).
double phaseAt(const SceneFrame& frame, double rate, double treble) {
    const double phase = rate * frame.t;
    return treble == 0.0 ? phase : phase + treble * frame.treble;
}

}  // namespace

void moveTo(const Place& place) {
    glTranslated(place.x, place.y, place.z);
    glScaled(place.sx, place.sy, place.sz);
    glRotated(place.angle, 0, 0, 1);
}

bool cueShows(double from, double to, double t) {
    return t > from && t < to;
}

void drawDialCues(const SceneFrame& frame, std::span<const DialCue> cues) {
    for (const DialCue& cue : cues) {
        if (!cueShows(cue.from, cue.to, frame.t)) {
            continue;
        }
        if (cue.texturing == CueTexturing::off) {
            texturing(false);
        }
        glPushMatrix();
        moveTo(cue.place);
        drawDialWheel(frame.random, phaseAt(frame, cue.rate, cue.treble), false);
        glPopMatrix();
    }
}

void drawGadgetCues(const SceneFrame& frame, std::span<const GadgetCue> cues) {
    for (const GadgetCue& cue : cues) {
        if (!cueShows(cue.from, cue.to, frame.t)) {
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
        if (!cueShows(cue.from, cue.to, frame.t)) {
            continue;
        }
        showSeed(frame.random, 52345345);
        texturing(false);
        bindSlot(frame, TextureSlot::pattern);
        glPushMatrix();
        moveTo(cue.place);
        blinkingEye(frame.random, phaseAt(frame, cue.rate, 0.0));
        glPopMatrix();
    }
}
