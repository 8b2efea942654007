/*
 * Encodes a whole buffer of interleaved stereo floats into one in-memory MP3 with LAME. The
 * encoder is configured, fed in fixed-size chunks and flushed, and then its tag frame is written
 * over the first frame of the output. On failure it returns false with a message, and mp3 may hold
 * the bytes produced so far.
 */
#include "music/mp3_encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <memory>

namespace {

// Deleter for the unique_ptr, so lame_close runs on every return path, the early failures
// included.
struct LameCloser {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

constexpr int chunkFrames = 8192;

}  // namespace

bool encodeMp3(const float* interleaved, int64_t frames, std::vector<uint8_t>& mp3,
               std::string& error) {
    mp3.clear();
    std::unique_ptr<lame_global_flags, LameCloser> lame(lame_init());
    if (!lame) {
        error = "cannot start the MP3 encoder";
        return false;
    }
    lame_set_in_samplerate(lame.get(), 44100);
    lame_set_out_samplerate(lame.get(), 44100);
    lame_set_num_channels(lame.get(), 2);
    lame_set_mode(lame.get(), JOINT_STEREO);
    lame_set_VBR(lame.get(), vbr_off);
    lame_set_brate(lame.get(), 192);
    lame_set_quality(lame.get(), 5);
    lame_set_bWriteVbrTag(lame.get(), 1);
    if (lame_init_params(lame.get()) < 0) {
        error = "the MP3 encoder refuses its settings";
        return false;
    }
    // Room for one chunk's output plus LAME's margin: 8192 + 2048 + 7200 = 17440 bytes. The flush
    // reuses the same buffer.
    std::vector<uint8_t> chunk(chunkFrames + chunkFrames / 4 + 7200);
    for (int64_t done = 0; done < frames; done += chunkFrames) {
        // The last chunk is shorter: for 10000 frames, the chunks are 8192 and then 1808.
        const int n = static_cast<int>(std::min<int64_t>(chunkFrames, frames - done));
        const int bytes = lame_encode_buffer_interleaved_ieee_float(
            lame.get(), interleaved + 2 * done, n, chunk.data(), static_cast<int>(chunk.size()));
        if (bytes < 0) {
            error = "the MP3 encoder failed";
            return false;
        }
        mp3.insert(mp3.end(), chunk.begin(), chunk.begin() + bytes);
    }
    const int tail = lame_encode_flush(lame.get(), chunk.data(), static_cast<int>(chunk.size()));
    if (tail < 0) {
        error = "the MP3 encoder failed to finish";
        return false;
    }
    mp3.insert(mp3.end(), chunk.begin(), chunk.begin() + tail);
    // The first frame was left blank for the info frame; fill it in now.
    uint8_t tag[4096];
    const size_t tagBytes = lame_get_lametag_frame(lame.get(), tag, sizeof tag);
    // The tag is copied only if the output is at least as long as the tag; otherwise the stream
    // stays as encoded.
    if (tagBytes > 0 && tagBytes <= mp3.size()) {
        std::copy(tag, tag + tagBytes, mp3.begin());
    }
    return true;
}
