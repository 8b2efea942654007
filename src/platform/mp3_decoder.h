#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A whole piece of music as signed 16-bit mono samples.
struct DecodedAudio {
    std::vector<int16_t> samples;
    int rate = 0;  // samples per second
};

// Decodes an MP3 file completely; stereo is mixed down to mono. Returns false
// with a short reason in `error` when the file is missing or not decodable.
bool decodeMp3Mono(const std::string& path, DecodedAudio& audio, std::string& error);
