/*
 * Packs interleaved stereo float samples into one in-memory buffer, a 44-byte RIFF/WAVE header
 * followed by 16-bit PCM, then writes it to disk in a single call. The two helpers emit each field
 * least significant byte first, as WAV requires.
 */
#include "music/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}

void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

}  // namespace

bool writeWav(const std::string& path, const float* interleaved, int64_t frames) {
    // Four bytes per frame, two channels of two bytes: 44100 frames give 176400 data bytes.
    const uint32_t dataBytes = static_cast<uint32_t>(frames * 4);
    std::vector<uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
    bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts everything after this field: the 36 remaining header bytes plus the
    // samples.
    put32(bytes, 36 + dataBytes);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(bytes, 16);
    put16(bytes, 1);  // PCM
    put16(bytes, 2);
    put32(bytes, 44100);
    // Byte rate is the sample rate times the 4-byte frame.
    put32(bytes, 44100 * 4);
    put16(bytes, 4);
    put16(bytes, 16);
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    put32(bytes, dataBytes);
    for (int64_t i = 0; i < frames * 2; ++i) {
        const float clamped = std::clamp(interleaved[i], -1.0f, 1.0f);
        // Clamped samples scale by 32767, so 1.0 gives 32767 and -1.0 gives -32767; the int16 cast
        // keeps the two's-complement bits for put16.
        put16(bytes, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767.0f))));
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Buffered bytes can still fail to reach the file at close, so both results must succeed.
    return std::fclose(file) == 0 && written;
}
