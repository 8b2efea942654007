/*
 * A stereo hall reverb built from the delay lines in dsp.h. openReverb sizes eight comb and four
 * all-pass delay lines per side and must run before runReverb, which reads those buffers. Per
 * frame, runReverb scales the mono sum of the two sends and feeds it to each side's combs in
 * parallel. Each comb has a one-pole damping filter inside its feedback loop. The combs' summed
 * output passes through four all-passes in series, and the result is added into the outputs,
 * scaled by wet.
 */
#include "music/dsp.h"

namespace {

// Delay lengths in samples at 44.1 kHz; the right side is a little longer so
// the two sides never ring together.
constexpr size_t combLengths[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
// All-pass lengths in samples, used in series after the combs.
constexpr size_t allPassLengths[4] = {556, 441, 341, 225};
// Added to every right-side delay, e.g. the first comb is 1116 samples on the left and 1139 on the
// right.
constexpr size_t stereoSpread = 23;
constexpr float allPassFeedback = 0.5f;

}  // namespace

// Reopening zeroes every buffer and damping state, so a reused Reverb starts silent; size becomes
// the comb feedback gain.
void openReverb(Reverb& reverb, float size, float damping) {
    for (int side = 0; side < 2; ++side) {
        const size_t spread = side * stereoSpread;
        for (int i = 0; i < 8; ++i) {
            openDelay(reverb.combs[side][i], combLengths[i] + spread);
            reverb.combFilter[side][i] = 0.0f;
        }
        for (int i = 0; i < 4; ++i) {
            openDelay(reverb.allPasses[side][i], allPassLengths[i] + spread);
        }
    }
    reverb.feedback = size;
    reverb.damping = damping;
}

void runReverb(Reverb& reverb, const float* sendLeft, const float* sendRight, float* outLeft,
               float* outRight, size_t frames, float wet) {
    const float* sends[2] = {sendLeft, sendRight};
    float* outs[2] = {outLeft, outRight};
    for (size_t n = 0; n < frames; ++n) {
        // Both sides hear the mono sum, as a hall does; the spread decorrelates them.
        const float input = (sends[0][n] + sends[1][n]) * 0.015f;
        for (int side = 0; side < 2; ++side) {
            float sum = 0.0f;
            for (int i = 0; i < 8; ++i) {
                DelayLine& comb = reverb.combs[side][i];
                // Read before write: position holds the oldest sample, written buffer.size()
                // writes ago, so each comb's delay equals its buffer length.
                const float delayed = comb.buffer[comb.position];
                float& filtered = reverb.combFilter[side][i];
                // One-pole low pass in the loop, e.g. damping 0.3 gives 0.7·delayed +
                // 0.3·previous; higher damping makes highs die faster than lows.
                filtered = delayed * (1.0f - reverb.damping) + filtered * reverb.damping;
                writeDelay(comb, input + filtered * reverb.feedback);
                sum += delayed;
            }
            for (int i = 0; i < 4; ++i) {
                DelayLine& allPass = reverb.allPasses[side][i];
                const float delayed = allPass.buffer[allPass.position];
                // All-pass step: store input plus half the delayed value, then output delayed
                // minus input.
                writeDelay(allPass, sum + delayed * allPassFeedback);
                sum = delayed - sum;
            }
            // Adds rather than assigns, so the caller must clear or pre-fill the outputs.
            outs[side][n] += sum * wet;
        }
    }
}
