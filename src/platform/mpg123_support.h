#pragma once

#include <mpg123.h>

#include <cstdint>
#include <memory>
#include <string>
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

// A decoder on the file at `path` with its rate and channel count read; null
// with the reason in `error` when the file cannot be opened or is not a 16-bit
// mono or stereo MP3 stream.
Mpg123Handle openSigned16File(const std::string& path, long& rate, int& channels,
                              std::string& error);

// What a decoding loop does after mpg123_read returned `status`: read on, stop
// at the end, or stop with the reason in `error` (a failed read, or a format
// change midway). A new format of the same rate and encoding may change the
// channel count.
enum class ReadOutcome { more, done, failed };
ReadOutcome afterRead(mpg123_handle* handle, int status, const std::string& path, long rate,
                      int& channels, std::string& error);

// `frames` 16-bit frames of one or two channels as mono: stereo is the
// average of the two, rounded toward zero.
inline int16_t monoSample(const int16_t* pcm, size_t frame, int channels) {
    if (channels == 1) {
        return pcm[frame];
    }
    const int sum = pcm[2 * frame] + pcm[2 * frame + 1];
    return static_cast<int16_t>(sum / 2);
}
