#pragma once

#include <cstdint>
#include <string>

// Writes interleaved stereo floats as a 16-bit 44100 Hz WAV file, for
// measuring the piece with other tools. Returns false when it cannot.
bool writeWav(const std::string& path, const float* interleaved, int64_t frames);
