#pragma once

#include <mpg123.h>

#include <cstdint>
#include <memory>
#include <vector>

// What the whole-file decoder and the streaming one share of mpg123.

struct Mpg123Closer {
    void operator()(mpg123_handle* handle) const {
        mpg123_close(handle);
        mpg123_delete(handle);
    }
};
using Mpg123Handle = std::unique_ptr<mpg123_handle, Mpg123Closer>;

// A quiet handle that decodes to 16-bit at whatever rate and channel count the
// stream has; null when mpg123 cannot make one.
Mpg123Handle newSigned16Decoder(const char** error);

// `frames` 16-bit frames of one or two channels as mono: stereo is the
// average of the two, rounded toward zero.
inline int16_t monoSample(const int16_t* pcm, size_t frame, int channels) {
    if (channels == 1) {
        return pcm[frame];
    }
    const int sum = pcm[2 * frame] + pcm[2 * frame + 1];
    return static_cast<int16_t>(sum / 2);
}
