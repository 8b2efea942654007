#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Encodes interleaved stereo floats in [-1, 1] at 44100 Hz as a constant
// 192 kbit/s MP3. The stream starts with an info frame that records the
// encoder delay and padding, so decoders give back exactly `frames` samples.
bool encodeMp3(const float* interleaved, int64_t frames, std::vector<uint8_t>& mp3,
               std::string& error);
