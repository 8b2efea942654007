#pragma once

#include <cstdint>

#include "demo/demo_clock.h"
#include "demo/spectrum.h"
#include "platform/mp3_decoder.h"

// The music addressed by a clock instead of a device: the play position is
// wherever `time` (seconds) says, so offline rendering hears exactly what a
// viewer would at that moment.
struct ClockedMusic {
    DecodedAudio audio;
    const double* time = nullptr;
    SpectrumAnalyser analyser;
    float recent[spectrumWindow] = {};
    int volume = 255;
};

MusicSource clockedMusicSource(ClockedMusic& music);

// The last 1024 samples before `position` (zeros outside the piece), scaled
// to [-1, 1] and by volume / 255.
void samplesBefore(const DecodedAudio& audio, uint32_t position, int volume, float* out);
