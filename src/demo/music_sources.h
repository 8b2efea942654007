#pragma once

#include <string>

#include "demo/demo_clock.h"
#include "demo/spectrum.h"
#include "platform/mp3_decoder.h"
#include "platform/mp3_stream.h"
#include "platform/sound_device.h"

// The piece, relative to the working directory.
constexpr const char* musicFile = "music//Brevanul - Ready Osterlin.mp3";

// The music as the live program hears it: the piece playing on the sound
// device as it decodes, its spectrum taken from the last 1024 samples played.
// The stream is declared first so that it outlives the device reading it.
struct LiveMusic {
    Mp3Stream stream;
    SoundDevice device;
    SpectrumAnalyser analyser;
    float recent[spectrumWindow] = {};
};

MusicSource liveMusicSource(LiveMusic& music);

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
