/*
 * Turns 1024 samples into 512 spectrum magnitudes. Opening allocates the real-input FFT setup and
 * precomputes the Hann window; reopening frees the previous setup first. Both computeSpectrum
 * overloads write the windowed samples into the analyser's buffer, and transformWindowed runs
 * kiss_fftr on it, then scales and clamps each magnitude. The analyser must be open before either
 * overload is called.
 */
#include "demo/spectrum.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A Hann-windowed sine of amplitude A at a bin centre gives |X| = A * N / 4.
constexpr float magnitudeScale = 4.0f / spectrumWindow;

void transformWindowed(SpectrumAnalyser& analyser, float* magnitudes) {
    kiss_fftr(analyser.config, analyser.windowed, analyser.bins);
    // kiss_fftr fills 513 bins; only bins 0 to 511 are read, so the highest-frequency bin is
    // dropped.
    for (int k = 0; k < spectrumBins; ++k) {
        const kiss_fft_cpx& c = analyser.bins[k];
        // A full-scale sine at a bin's centre gives |X| = 1 × 1024 / 4 = 256, and 256 × 4/1024 =
        // 1.0.
        const float magnitude = std::sqrt(c.r * c.r + c.i * c.i) * magnitudeScale;
        magnitudes[k] = std::clamp(magnitude, 0.0f, 1.0f);
    }
}

}  // namespace

bool openSpectrumAnalyser(SpectrumAnalyser& analyser) {
    // Freeing any earlier setup first means that opening twice does not leave the first one
    // allocated.
    closeSpectrumAnalyser(analyser);
    analyser.config = kiss_fftr_alloc(spectrumWindow, 0, nullptr, nullptr);
    if (analyser.config == nullptr) {
        return false;
    }
    // Periodic Hann: bin-centre sines then leak nothing into bins two or more away.
    for (int n = 0; n < spectrumWindow; ++n) {
        const double phase = 2.0 * std::numbers::pi * n / spectrumWindow;
        analyser.window[n] = static_cast<float>(0.5 - 0.5 * std::cos(phase));
    }
    return true;
}

void closeSpectrumAnalyser(SpectrumAnalyser& analyser) {
    if (analyser.config != nullptr) {
        kiss_fftr_free(analyser.config);
        analyser.config = nullptr;
    }
}

void computeSpectrum(SpectrumAnalyser& analyser, const float* samples, float* magnitudes) {
    for (int n = 0; n < spectrumWindow; ++n) {
        analyser.windowed[n] = samples[n] * analyser.window[n];
    }
    transformWindowed(analyser, magnitudes);
}

void computeSpectrum(SpectrumAnalyser& analyser, const int16_t* samples, float* magnitudes) {
    for (int n = 0; n < spectrumWindow; ++n) {
        // Full scale is 32768, so -32768 maps to -1.0 and 32767 to just under 1.
        analyser.windowed[n] = samples[n] * (1.0f / 32768.0f) * analyser.window[n];
    }
    transformWindowed(analyser, magnitudes);
}
