#pragma once

#include <string>

#include "demo/clocked_music.h"
#include "demo/demo_clock.h"
#include "demo/music_file.h"
#include "demo/spectrum.h"
#include "platform/mp3_stream.h"
#include "platform/sound_device.h"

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
