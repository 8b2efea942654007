/*
 * Rehearsal controls over the shared DemoState. rehearsalKeyFor maps virtual-key codes to
 * rehearsal keys. pressRehearsalKey acts on a key: pause toggles state.held and the music's pause;
 * the seek keys move the show time within the rehearsal limits; the mark keys record the current
 * show time; loop toggles looping of the marked span. Each key press prints where the show is.
 * rehearsalBeforeFrame jumps back to the mark-in time once a looping show reaches mark-out.
 * drawRehearsalOverlay writes the same figures over the picture. Every function except the key
 * mapping does nothing when rehearsal is off or there is no show.
 */
#include "demo/rehearsal.h"

#include <algorithm>
#include <cstdio>

#include "demo/show_seek.h"
#include "render/overlay_text.h"

namespace {

// The music's play position in seconds: position divided by rate, and 0 when the music is off or
// reports a rate of 0.
double musicSeconds(const DemoState& state) {
    if (state.music == nullptr) {
        return 0.0;
    }
    const uint32_t rate = state.music->rate(state.music->self);
    // For example, position 441000 at rate 44100 reads 10.0 s.
    return rate > 0 ? static_cast<double>(state.music->position(state.music->self)) / rate : 0.0;
}

void seekBy(DemoState& state, double seconds) {
    // The target is clamped into the rehearsal range: showTime 242 plus 5 lands on 244, and 1
    // minus 5 lands on -3.
    const double target =
        std::clamp(state.show->clock.showTime + seconds, kRehearsalEarliest, kRehearsalLatest);
    seekShowTime(state, target);
}

// A span counts only when both marks are set and mark-in lies strictly before mark-out. Equal
// marks are not a span.
bool spanMarked(const Rehearsal& rehearsal) {
    return rehearsal.markInSet && rehearsal.markOutSet && rehearsal.markIn < rehearsal.markOut;
}

}  // namespace

// The mapping follows the standard Windows virtual-key codes. 'L' is the uppercase letter's code,
// which is also its virtual-key code.
bool rehearsalKeyFor(int virtualKey, RehearsalKey& key) {
    switch (virtualKey) {
        case 0x20:
            key = RehearsalKey::pause;
            return true;
        case 0x25:
            key = RehearsalKey::back5;
            return true;
        case 0x27:
            key = RehearsalKey::forward5;
            return true;
        case 0x21:  // Page Up
            key = RehearsalKey::forward30;
            return true;
        case 0x22:  // Page Down
            key = RehearsalKey::back30;
            return true;
        case 0xDB:  // [
            key = RehearsalKey::markIn;
            return true;
        case 0xDD:  // ]
            key = RehearsalKey::markOut;
            return true;
        case 'L':
            key = RehearsalKey::loop;
            return true;
        default:
            return false;
    }
}

void pressRehearsalKey(Rehearsal& rehearsal, DemoState& state, RehearsalKey key) {
    if (!rehearsal.enabled || state.show == nullptr) {
        return;
    }
    const double showTime = state.show->clock.showTime;
    switch (key) {
        case RehearsalKey::pause:
            rehearsal.paused = !rehearsal.paused;
            // Holding makes stepFrame zero each frame's step, so the picture stays still while
            // frames are still drawn.
            state.held = rehearsal.paused;
            // Not every source can pause, since pause is null where the position follows the demo
            // time on its own.
            if (state.music != nullptr && state.music->pause != nullptr) {
                state.music->pause(state.music->self, rehearsal.paused);
            }
            break;
        case RehearsalKey::back5:
            seekBy(state, -5.0);
            break;
        case RehearsalKey::forward5:
            seekBy(state, 5.0);
            break;
        case RehearsalKey::back30:
            seekBy(state, -30.0);
            break;
        case RehearsalKey::forward30:
            seekBy(state, 30.0);
            break;
        case RehearsalKey::markIn:
            rehearsal.markIn = showTime;
            rehearsal.markInSet = true;
            break;
        case RehearsalKey::markOut:
            rehearsal.markOut = showTime;
            rehearsal.markOutSet = true;
            break;
        case RehearsalKey::loop:
            // Looping can be switched off at any time, but switches on only over a marked span.
            // With marks 10 and 20 it starts; with marks 20 and 10 it stays off.
            rehearsal.looping = !rehearsal.looping && spanMarked(rehearsal);
            break;
    }
    // Where the key left the show, to copy into a --time or --from.
    std::printf("%s show time %.6f, music %.3f s%s\n", rehearsal.paused ? "paused at" : "at",
                state.show->clock.showTime, musicSeconds(state),
                rehearsal.looping ? ", looping" : "");
    std::fflush(stdout);
}

void rehearsalBeforeFrame(Rehearsal& rehearsal, DemoState& state) {
    if (!rehearsal.enabled || state.show == nullptr) {
        return;
    }
    // While paused the loop check is skipped, so a show held past mark-out stays where it is until
    // resumed.
    if (rehearsal.paused) {
        return;
    }
    // The test is at or past mark-out, so a seek beyond the span while looping also sends the show
    // back to mark-in.
    if (rehearsal.looping && spanMarked(rehearsal) &&
        state.show->clock.showTime >= rehearsal.markOut) {
        seekShowTime(state, rehearsal.markIn);
    }
}

void drawRehearsalOverlay(const Rehearsal& rehearsal, const DemoState& state) {
    if (!rehearsal.enabled || state.show == nullptr || state.context == nullptr) {
        return;
    }
    char text[128];
    int length = std::snprintf(text, sizeof(text), "SHOW %.2f  MUSIC %.2f",
                               state.show->clock.showTime, musicSeconds(state));
    if (rehearsal.paused) {
        length += std::snprintf(text + length, sizeof(text) - length, "  PAUSED");
    }
    if (rehearsal.looping) {
        std::snprintf(text + length, sizeof(text) - length, "  LOOP [%.2f %.2f]", rehearsal.markIn,
                      rehearsal.markOut);
    }
    // The text scales with the drawing height in whole steps of 360 rows, never below 1. At height
    // 1080 the scale is 3, giving a margin of 18 and a size of 6.
    const int scale = std::max(1, state.context->viewHeight / 360);
    drawOverlayText(text, 6 * scale, 6 * scale, scale * 2, state.context->viewWidth,
                    state.context->viewHeight);
}
