#pragma once

#include "demo/clocked_music.h"

// The music as the page plays it: the piece the browser decoded, mixed to
// mono 16-bit as the desktop's decoder mixes it, playing through Web Audio.
// The play position is the audio context's clock; the spectrum is taken from
// the mono samples just before it, with the volume applied, by the same
// analyser as the desktop's.
struct PageMusic {
    DecodedAudio audio;
    SpectrumAnalyser analyser;
    float recent[spectrumWindow] = {};
    int volume = 255;
};

MusicSource pageMusicSource(PageMusic& music);
