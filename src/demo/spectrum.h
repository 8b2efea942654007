#pragma once

#include <kiss_fftr.h>

#include <cstdint>

// The 512-value magnitude spectrum the scenes read from the playing music.
// Bin k covers k * rate / 1024 Hz. A Hann window is applied and the values are
// scaled so that a full-scale sine at a bin's centre frequency reads 1.0 in
// that bin; every value is clamped to [0, 1].
constexpr int spectrumWindow = 1024;
constexpr int spectrumBins = 512;

// Everything the transform needs, allocated once so that a frame never does.
struct SpectrumAnalyser {
    kiss_fftr_cfg config = nullptr;
    float window[spectrumWindow] = {};
    float windowed[spectrumWindow] = {};
    kiss_fft_cpx bins[spectrumWindow / 2 + 1] = {};
};

// Returns false when the transform cannot be set up.
bool openSpectrumAnalyser(SpectrumAnalyser& analyser);
void closeSpectrumAnalyser(SpectrumAnalyser& analyser);

// `samples` holds 1024 mono samples in [-1, 1], oldest first; writes 512
// magnitudes. Uses only the analyser's own buffers.
void computeSpectrum(SpectrumAnalyser& analyser, const float* samples, float* magnitudes);

// The same for signed 16-bit samples, full scale 32768.
void computeSpectrum(SpectrumAnalyser& analyser, const int16_t* samples, float* magnitudes);
