/*
 * Decodes a whole MP3 file to one vector of mono 16-bit samples. decodeMp3Mono opens the file
 * through openSigned16File, which builds its decoder with newSigned16Decoder. It then reads in
 * fixed blocks, downmixes each block with monoSample, and lets afterRead decide after every read
 * whether to go on, stop at the end or fail. afterRead updates the channel count in place, so the
 * next block is split with the new count.
 */
#include "platform/mp3_decoder.h"

#include "platform/mpg123_support.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// The densest MPEG audio frames carry 24 samples a byte (576 samples in 24
// bytes at 8 kbit/s and 24 kHz).
constexpr uintmax_t kMostSamplesPerByte = 24;

// Appends one mono sample per frame, in order; frames counts whole frames, not int16 values.
void appendMono(const int16_t* pcm, size_t frames, int channels, std::vector<int16_t>& out) {
    for (size_t f = 0; f < frames; ++f) {
        out.push_back(monoSample(pcm, f, channels));
    }
}

}  // namespace

Mpg123Handle newSigned16Decoder(const char** error) {
    mpg123_init();  // a no-op on current libraries, required on old ones
    int status = MPG123_OK;
    Mpg123Handle handle(mpg123_new(nullptr, &status));
    if (!handle) {
        *error = "cannot start the MP3 decoder";
        return nullptr;
    }
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    // Clears every output format the decoder would accept, so only the 16-bit formats added below
    // remain.
    if (mpg123_format_none(handle.get()) != MPG123_OK) {
        *error = "the MP3 decoder refuses 16-bit output";
        return nullptr;
    }
    // Asks for 16-bit output at whatever rate and channel count the stream has.
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i) {
        if (mpg123_format(handle.get(), rates[i], MPG123_MONO | MPG123_STEREO,
                          MPG123_ENC_SIGNED_16) != MPG123_OK) {
            *error = "the MP3 decoder refuses 16-bit output";
            return nullptr;
        }
    }
    return handle;
}

Mpg123Handle openSigned16File(const std::string& path, long& rate, int& channels,
                              std::string& error) {
    const char* refused = nullptr;
    Mpg123Handle handle = newSigned16Decoder(&refused);
    if (!handle) {
        error = refused;
        return nullptr;
    }
    // Cleared first, so a nonzero errno afterwards comes from the failed open and gives a system
    // cause; otherwise mpg123's own message is used.
    errno = 0;
    if (mpg123_open(handle.get(), path.c_str()) != MPG123_OK) {
        error = "cannot open " + path + ": " +
                (errno != 0 ? std::strerror(errno) : mpg123_strerror(handle.get()));
        return nullptr;
    }
    int encoding = 0;
    if (mpg123_getformat(handle.get(), &rate, &channels, &encoding) != MPG123_OK) {
        error = path + " is not a readable MP3 stream: " + mpg123_strerror(handle.get());
        return nullptr;
    }
    // monoSample handles only one or two channels.
    if (encoding != MPG123_ENC_SIGNED_16 || channels < 1 || channels > 2) {
        error = path + " is not a readable MP3 stream: not 16-bit mono or stereo";
        return nullptr;
    }
    return handle;
}

ReadOutcome afterRead(mpg123_handle* handle, int status, const std::string& path, long rate,
                      int& channels, std::string& error) {
    if (status == MPG123_DONE) {
        return ReadOutcome::done;
    }
    // A new format within the stream: the channel count is taken over for the next reads, but a
    // change of rate or encoding ends the decoding.
    if (status == MPG123_NEW_FORMAT) {
        long newRate = 0;
        int encoding = 0;
        mpg123_getformat(handle, &newRate, &channels, &encoding);
        if (newRate != rate || encoding != MPG123_ENC_SIGNED_16) {
            error = path + " changes its sample format midway";
            return ReadOutcome::failed;
        }
        return ReadOutcome::more;
    }
    if (status != MPG123_OK) {
        error = path + ": " + mpg123_strerror(handle);
        return ReadOutcome::failed;
    }
    return ReadOutcome::more;
}

bool decodeMp3Mono(const std::string& path, DecodedAudio& audio, std::string& error) {
    audio.samples.clear();
    audio.rate = 0;
    long rate = 0;
    int channels = 0;
    Mpg123Handle handle = openSigned16File(path, rate, channels, error);
    if (!handle) {
        return false;
    }
    int status = MPG123_OK;
    // The length a header claims is only believed as far as the file could
    // hold it, so a lying header cannot reserve gigabytes.
    const off_t claimed = mpg123_length(handle.get());
    std::error_code unknownSize;
    const uintmax_t fileBytes = std::filesystem::file_size(path, unknownSize);
    // Worked numbers: a header claiming 100,000,000 samples in a 1,000,000-byte file reserves
    // min(100,000,000, 24,000,000) = 24,000,000. With no length (0 or less) or no file size
    // nothing is reserved, and the vector grows as it fills.
    if (claimed > 0 && !unknownSize) {
        audio.samples.reserve(
            static_cast<size_t>(std::min<uintmax_t>(claimed, fileBytes * kMostSamplesPerByte)));
    }
    int16_t buffer[8192];
    for (;;) {
        size_t bytes = 0;
        status = mpg123_read(handle.get(), buffer, sizeof buffer, &bytes);
        // Appended before the status is judged, so samples delivered together with the end or a
        // new format are kept. For example, 16384 bytes of stereo make 4096 frames.
        appendMono(buffer, bytes / (sizeof(int16_t) * channels), channels, audio.samples);
        const ReadOutcome outcome = afterRead(handle.get(), status, path, rate, channels, error);
        if (outcome == ReadOutcome::done) {
            break;
        }
        if (outcome == ReadOutcome::failed) {
            return false;
        }
    }
    // A file that decodes without error but yields no samples still fails.
    if (audio.samples.empty()) {
        error = path + " holds no audio";
        return false;
    }
    audio.rate = static_cast<int>(rate);
    return true;
}
