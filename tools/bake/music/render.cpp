/*
 * Renders a span of the piece into a mastered stereo buffer. renderMusic first backs up by up to
 * leadIn seconds, then builds each track in turn from the score's notes. The pad gets its cutoff
 * sweep, every track is ducked under the kicks and level-automated, and each is then scaled and
 * summed into the mix, a stereo reverb send and a mono echo send. The echo runs before the hall
 * because its repeats add to the reverb send. The end fade and the limiter then act on the
 * finished mix, and only frames from first on are returned.
 */
#include "music/render.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "music/dsp.h"
#include "music/instruments.h"
#include "music/timeline.h"

namespace {

constexpr int trackCount = static_cast<int>(Track::count);

// How each track sits in the mix.
struct TrackSetting {
    // Linear gain applied after ducking and level automation, just before the track is summed.
    float gain;
    // Share of the gained track fed to the hall.
    float reverbSend;
    float duck;  // how far it dips under each kick
    // Share of the gained track's mono sum fed to the echo.
    float delaySend;
};

// Indexed by the integer value of Track, so the rows must stay in the enumerators' order, one row
// per track.
constexpr TrackSetting trackSettings[trackCount] = {
    {0.80f, 0.00f, 0.0f, 0.0f},    // kick
    {0.55f, 0.25f, 0.3f, 0.0f},    // snare
    {0.42f, 0.10f, 0.0f, 0.0f},    // metal
    {0.45f, 0.00f, 0.85f, 0.0f},   // bass
    {0.27f, 0.45f, 0.6f, 0.0f},    // pad
    {0.40f, 0.30f, 0.45f, 0.35f},  // pluck
    {0.45f, 0.45f, 0.3f, 0.40f},   // bell
    {0.36f, 0.30f, 0.35f, 0.30f},  // lead
    {0.28f, 0.40f, 0.3f, 0.0f},    // effects
};

// The master: loudness trim before the limiter, and the limiter's ceiling.
constexpr float masterGain = 1.0f;
constexpr float limiterCeiling = 0.8f;
// At 44100 frames a second this is about 2.2 ms. The sliding minimum and the box average both span
// this many frames.
constexpr int limiterLookahead = 96;     // frames
constexpr double limiterRelease = 0.12;  // seconds
// At 44100 frames a second, 3 s is 132300 frames that are rendered and then dropped. Note tails,
// filters, echo, hall and limiter are therefore already running when the span begins.
constexpr double leadIn = 3.0;           // seconds rendered before a span

struct Stereo {
    std::vector<float> left;
    std::vector<float> right;
};

// Assigns zeros rather than only resizing, so reusing one buffer for every track starts each track
// silent.
void resize(Stereo& s, size_t frames) {
    s.left.assign(frames, 0.0f);
    s.right.assign(frames, 0.0f);
}

double frameTime(int64_t frame) {
    return frame / static_cast<double>(musicRate);
}

// Gain under the kicks: a quick dip after every kick, recovering in ~0.15 s.
void applyDuck(const Score& score, float depth, int64_t first, Stereo& track) {
    if (depth <= 0.0f) {
        return;
    }
    const size_t frames = track.left.size();
    // Searches from one second before the span, so a kick shortly before first still dips the
    // opening frames. If there is no kick in that second, lastKick stays at -100 and the dip stays
    // at about zero.
    auto next =
        std::lower_bound(score.kickTimes.begin(), score.kickTimes.end(), frameTime(first) - 1.0);
    double lastKick = -100.0;
    ControlLine gain;
    gain.value = 1.0f;
    for (size_t i = 0; i < frames; ++i) {
        const double t = frameTime(first + static_cast<int64_t>(i));
        while (next != score.kickTimes.end() && *next <= t) {
            lastKick = *next++;
        }
        const float g = followControl(gain, static_cast<int64_t>(i), [&](int64_t f) {
            const double since = frameTime(first + f) - lastKick;
            // The dip rises with a 4 ms constant and decays with a 130 ms one. It is 0 at the kick
            // and peaks near 0.87 about 14 ms later. With the bass's depth of 0.85, the gain at
            // that point is about 1 − 0.85 × 0.87 ≈ 0.26.
            const double dip =
                since < 0.0 ? 0.0 : (1.0 - std::exp(-since / 0.004)) * std::exp(-since / 0.13);
            return 1.0 - depth * dip;
        });
        track.left[i] *= g;
        track.right[i] *= g;
    }
}

void applyLevel(const Automation& level, int64_t first, Stereo& track) {
    if (level.times.empty()) {
        return;
    }
    const size_t frames = track.left.size();
    float gain = 1.0f;
    for (size_t i = 0; i < frames; ++i) {
        // Reads the automation once every 64 frames and holds it, so the gain moves in steps of
        // about 1.5 ms; a 2 ms ramp lands on one or two steps.
        if ((i & 63) == 0) {
            gain = automationAt(level, frameTime(first + static_cast<int64_t>(i)));
        }
        track.left[i] *= gain;
        track.right[i] *= gain;
    }
}

void applyPadFilter(const Automation& cutoff, int64_t first, Stereo& track) {
    StateVariableFilter filters[2];
    const size_t frames = track.left.size();
    for (size_t i = 0; i < frames; ++i) {
        // Both channel filters are retuned every 32 frames from the cutoff automation. Each keeps
        // its own state, and the low-pass output replaces the sample.
        if ((i & 31) == 0) {
            const double hz = automationAt(cutoff, frameTime(first + static_cast<int64_t>(i)));
            tuneFilter(filters[0], hz, 0.8);
            tuneFilter(filters[1], hz, 0.8);
        }
        track.left[i] = runFilter(filters[0], track.left[i]).low;
        track.right[i] = runFilter(filters[1], track.right[i]).low;
    }
}

// Ping-pong echo of a mono send: a dotted eighth on the left, a beat on the
// right, darker with every repeat. The echoes go through the hall as well.
void runEcho(const std::vector<float>& send, Stereo& mix, Stereo& reverbSend) {
    DelayLine lines[2];
    // Three quarters of a beat for the left line and one full beat for the right, in frames.
    const size_t leftDelay = static_cast<size_t>(std::lround(0.75 * beatLength * musicRate));
    const size_t rightDelay = static_cast<size_t>(std::lround(1.0 * beatLength * musicRate));
    openDelay(lines[0], leftDelay);
    openDelay(lines[1], rightDelay);
    OnePole tone[2];
    tuneOnePole(tone[0], 3500.0);
    tuneOnePole(tone[1], 3500.0);
    const float feedback = 0.38f;
    for (size_t i = 0; i < send.size(); ++i) {
        const float l = readDelay(lines[0], leftDelay);
        const float r = readDelay(lines[1], rightDelay);
        // The left line takes the dry send plus the right echo; the right line takes only the left
        // echo. A hit therefore returns left after 0.75 beat, right after 1.75 and left again
        // after 2.5. Before the tone filters these repeats are scaled by 1, 0.38 and 0.1444, and
        // each pass is low-passed once.
        writeDelay(lines[0], runOnePole(tone[0], send[i] + r * feedback));
        writeDelay(lines[1], runOnePole(tone[1], l * feedback));
        mix.left[i] += l;
        mix.right[i] += r;
        // Repeats reach the hall at half level.
        reverbSend.left[i] += l * 0.5f;
        reverbSend.right[i] += r * 0.5f;
    }
}

// The last seconds fade to silence along a raised cosine.
float endFade(double t) {
    const double fadeStart = musicLength - musicFadeLength;
    if (t <= fadeStart) {
        return 1.0f;
    }
    if (t >= musicLength) {
        return 0.0f;
    }
    // Raised cosine from 1 at fadeStart to 0 at musicLength: halfway through the fade, cos(π/2) =
    // 0 gives 0.5. The time is absolute, so a span near the end fades exactly as it does in the
    // whole piece.
    return static_cast<float>(0.5 +
                              0.5 * std::cos(std::numbers::pi * (t - fadeStart) / musicFadeLength));
}

// Look-ahead peak limiter: the gain reaches each peak's need before the peak
// arrives (sliding minimum, then a box average as long as the look-ahead) and
// recovers slowly afterwards.
void limit(Stereo& mix) {
    const size_t frames = mix.left.size();
    std::vector<float> need(frames);
    for (size_t i = 0; i < frames; ++i) {
        const float peak = std::max(std::fabs(mix.left[i]), std::fabs(mix.right[i]));
        // Gain that brings this frame's louder channel down to the ceiling: a peak of 1.0 needs
        // 0.8, and anything at or below 0.8 needs 1.
        need[i] = peak > limiterCeiling ? limiterCeiling / peak : 1.0f;
    }
    const size_t window = limiterLookahead;
    // Sliding minimum over [i, i + window).
    std::vector<float> held(frames);
    std::deque<size_t> candidates;
    // Walking backwards, the deque holds indices in [i, i + window) whose need rises from front to
    // back, so its front is the window's minimum. Each index enters and leaves once, which keeps
    // the pass linear in frames.
    for (size_t i = frames; i-- > 0;) {
        while (!candidates.empty() && need[candidates.back()] >= need[i]) {
            candidates.pop_back();
        }
        candidates.push_back(i);
        while (candidates.front() >= i + window) {
            candidates.pop_front();
        }
        held[i] = need[candidates.front()];
    }
    // Per-frame recovery share for a 0.12 s time constant: about 1/5292 ≈ 0.00019 at 44100 frames
    // a second.
    const float recover = static_cast<float>(1.0 - std::exp(-1.0 / (limiterRelease * musicRate)));
    float released = 1.0f;
    for (size_t i = 0; i < frames; ++i) {
        // The gain drops at once to the held need but climbs back only by this share each frame.
        released = std::min(held[i], released + (1.0f - released) * recover);
        held[i] = released;
    }
    double sum = 0.0;
    // Box average over the last window frames. Each held value already covers the window ahead of
    // it, so from frame window − 1 on every averaged term is at most this frame's need, and the
    // gain reaches that need by the time the peak arrives.
    for (size_t i = 0; i < frames; ++i) {
        sum += held[i];
        if (i >= window) {
            sum -= held[i - window];
        }
        const size_t n = std::min(i + 1, window);
        // Before the first full window the missing terms count as 1.
        const float gain = static_cast<float>((sum + static_cast<double>(window - n)) / window);
        mix.left[i] *= gain;
        mix.right[i] *= gain;
    }
}

}  // namespace

int64_t musicFrameCount() {
    // Rounded to the nearest frame.
    return static_cast<int64_t>(std::llround(musicLength * musicRate));
}

void renderMusic(const Score& score, int64_t first, int64_t count,
                 std::vector<float>& interleaved) {
    // Clamped at frame 0. For first = 441000 the render starts at 308700; for first = 0 there is
    // no lead-in.
    const int64_t start = std::max<int64_t>(0, first - static_cast<int64_t>(leadIn * musicRate));
    const int64_t end = first + count;
    // Buffers hold the lead-in plus the span: for count = 441000 with a full lead-in, that is
    // 573300 frames.
    const size_t frames = static_cast<size_t>(end - start);

    Stereo mix;
    Stereo reverbSend;
    std::vector<float> echoSend(frames, 0.0f);
    resize(mix, frames);
    resize(reverbSend, frames);
    Stereo track;
    for (int t = 0; t < trackCount; ++t) {
        resize(track, frames);
        // Every note is checked on every track's pass, and only those routed to the current track
        // are rendered, each over the whole window from start.
        for (const NoteEvent& note : score.notes) {
            if (static_cast<int>(trackOf(note.instrument)) == t) {
                renderNote(note, start, end - start, track.left.data(), track.right.data());
            }
        }
        const TrackSetting& setting = trackSettings[t];
        // The pad's cutoff filter runs on the track alone, before ducking and level.
        if (static_cast<Track>(t) == Track::pad) {
            applyPadFilter(score.padCutoff, start, track);
        }
        applyDuck(score, setting.duck, start, track);
        applyLevel(score.trackLevel[t], start, track);
        for (size_t i = 0; i < frames; ++i) {
            const float l = track.left[i] * setting.gain;
            const float r = track.right[i] * setting.gain;
            mix.left[i] += l;
            mix.right[i] += r;
            reverbSend.left[i] += l * setting.reverbSend;
            reverbSend.right[i] += r * setting.reverbSend;
            echoSend[i] += 0.5f * (l + r) * setting.delaySend;
        }
    }
    // Releases the scratch buffers before the hall runs, since each one spans the whole window.
    track = Stereo();
    runEcho(echoSend, mix, reverbSend);
    echoSend = std::vector<float>();
    // The hall comes after the echo because runEcho adds its repeats to reverbSend.
    Reverb hall;
    openReverb(hall, 0.86f, 0.35f);
    runReverb(hall, reverbSend.left.data(), reverbSend.right.data(), mix.left.data(),
              mix.right.data(), frames, 1.0f);
    reverbSend = Stereo();
    for (size_t i = 0; i < frames; ++i) {
        const float gain = masterGain * endFade(frameTime(start + static_cast<int64_t>(i)));
        mix.left[i] *= gain;
        mix.right[i] *= gain;
    }
    // Limited over the whole window, lead-in included, so the limiter's release state at first
    // follows the preceding music.
    limit(mix);
    // Only the frames from first on are copied out; the lead-in is dropped.
    const size_t skip = static_cast<size_t>(first - start);
    interleaved.resize(static_cast<size_t>(count) * 2);
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
        interleaved[2 * i] = mix.left[skip + i];
        interleaved[2 * i + 1] = mix.right[skip + i];
    }
}
