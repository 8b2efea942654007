/*
 * Checks the spectrum analyser against the Hann window's known response. Each case builds one
 * window of spectrumWindow samples from a DC level plus a sine, runs computeSpectrum, and compares
 * the listed bins with their expected magnitudes, while every other bin must stay between zero and
 * the case's ceiling. A fixed-seed noise test checks the average bin level over many windows. A
 * third test checks that 16-bit input gives the same magnitudes as those samples divided by 32768.
 * The fixture opens the analyser in SetUp and closes it in TearDown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>
#include <vector>

#include "demo/spectrum.h"

namespace {

// One bin and the magnitude it must show, to within 0.002.
struct Expected {
    int bin;
    float value;
};

// A test signal: DC plus one sine at a (possibly fractional) bin frequency.
struct SpectrumCase {
    const char* name;
    double dc;
    double amplitude;
    // Sine frequency in bins; a fractional value such as 100.5 puts the tone halfway between bins
    // 100 and 101.
    double bin;
    std::vector<Expected> expected;
    float elsewhere;  // ceiling for every bin not listed
};

// The expected values are the Hann window's own response: 1 at the centre,
// 1/2 one bin away, sinc(d)/(1 - d^2) in general, 0 two or more bins away.
const SpectrumCase spectrumCases[] = {
    {"silence", 0.0, 0.0, 0.0, {}, 0.0f},
    {"bass bin centre", 0.0, 1.0, 2.0, {{1, 0.5f}, {2, 1.0f}, {3, 0.5f}}, 1e-4f},
    {"treble bin centre", 0.0, 1.0, 230.0, {{229, 0.5f}, {230, 1.0f}, {231, 0.5f}}, 1e-4f},
    {"half scale", 0.0, 0.5, 100.0, {{99, 0.25f}, {100, 0.5f}, {101, 0.25f}}, 1e-4f},
    {"top bin", 0.0, 1.0, 511.0, {{510, 0.5f}, {511, 1.0f}}, 1e-4f},
    {"half a bin off",
     0.0,
     1.0,
     100.5,
     {{99, 0.1698f}, {100, 0.8488f}, {101, 0.8488f}, {102, 0.1698f}},
     0.03f},
    {"a quarter bin off",
     0.0,
     1.0,
     50.25,
     {{49, 0.3201f}, {50, 0.9603f}, {51, 0.6860f}, {52, 0.0624f}},
     0.03f},
    {"small DC", 0.25, 0.0, 0.0, {{0, 0.5f}, {1, 0.25f}}, 1e-4f},
    {"full DC clamps", 1.0, 0.0, 0.0, {{0, 1.0f}, {1, 1.0f}}, 1e-4f},
};

// With a whole-number bin the sine fits a whole number of periods into the window and lands on a
// bin centre; with 50.25 it leaves a partial period and spreads over the neighbouring bins.
std::vector<float> makeSignal(const SpectrumCase& c) {
    std::vector<float> samples(spectrumWindow);
    for (int n = 0; n < spectrumWindow; ++n) {
        const double phase = 2.0 * std::numbers::pi * c.bin * n / spectrumWindow + 0.3;
        samples[n] = static_cast<float>(c.dc + c.amplitude * std::sin(phase));
    }
    return samples;
}

class SpectrumTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(openSpectrumAnalyser(analyser)); }
    void TearDown() override { closeSpectrumAnalyser(analyser); }
    SpectrumAnalyser analyser;
    float magnitudes[spectrumBins] = {};
};

TEST_F(SpectrumTest, MatchesTheWindowResponseForSinesAndDc) {
    for (const SpectrumCase& c : spectrumCases) {
        SCOPED_TRACE(c.name);
        const std::vector<float> samples = makeSignal(c);
        // Prefilling with -1 makes any bin that computeSpectrum leaves unwritten fail the
        // EXPECT_GE check below.
        std::fill(std::begin(magnitudes), std::end(magnitudes), -1.0f);
        computeSpectrum(analyser, samples.data(), magnitudes);
        // Listed bins get exact checks; all others only the ceiling, so for "top bin" bins 0 to
        // 509 must stay at or below 1e-4.
        std::vector<bool> listed(spectrumBins, false);
        for (const Expected& e : c.expected) {
            EXPECT_NEAR(magnitudes[e.bin], e.value, 0.002f) << "bin " << e.bin;
            listed[e.bin] = true;
        }
        for (int k = 0; k < spectrumBins; ++k) {
            if (!listed[k]) {
                EXPECT_GE(magnitudes[k], 0.0f) << "bin " << k;
                EXPECT_LE(magnitudes[k], c.elsewhere) << "bin " << k;
            }
        }
    }
}

TEST_F(SpectrumTest, FullScaleNoiseSpreadsThinlyOverEveryBin) {
    // Uniform noise in [-1, 1] has variance 1/3; a Hann-windowed bin then has an
    // rms of sqrt(3/8 * N / 3) * 4 / N, about 0.044, and a Rayleigh mean of 0.039.
    std::vector<float> samples(spectrumWindow);
    // A fixed seed gives the same noise on every run.
    uint32_t state = 12345u;
    double sum = 0.0;
    float largest = 0.0f;
    const int rounds = 20;
    for (int round = 0; round < rounds; ++round) {
        for (float& s : samples) {
            // A 32-bit linear congruential step; unsigned wraparound supplies the modulo 2^32.
            state = state * 1664525u + 1013904223u;
            // The top 24 bits divided by 2^23 give [0, 2), and subtracting 1 gives [-1, 1).
            s = static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
        }
        computeSpectrum(analyser, samples.data(), magnitudes);
        // Starting at 1 leaves out the DC bin, which is why the mean divides by spectrumBins - 1
        // per round.
        for (int k = 1; k < spectrumBins; ++k) {
            sum += magnitudes[k];
            largest = std::max(largest, magnitudes[k]);
        }
    }
    const double mean = sum / (rounds * (spectrumBins - 1));
    EXPECT_NEAR(mean, 0.039, 0.004);
    // No bin in 20 rounds may reach 0.2, about five times the expected mean.
    EXPECT_LT(largest, 0.2f);
}

TEST_F(SpectrumTest, SixteenBitSamplesReadLikeTheirFloatValues) {
    std::vector<int16_t> pcm(spectrumWindow);
    std::vector<float> samples(spectrumWindow);
    for (int n = 0; n < spectrumWindow; ++n) {
        // Amplitude 16384 is half of 32768, so bin 230 should read 0.5.
        pcm[n] = static_cast<int16_t>(
            std::lround(16384.0 * std::sin(2.0 * std::numbers::pi * 230.0 * n / spectrumWindow)));
        samples[n] = pcm[n] / 32768.0f;
    }
    float fromFloat[spectrumBins];
    computeSpectrum(analyser, samples.data(), fromFloat);
    computeSpectrum(analyser, pcm.data(), magnitudes);
    EXPECT_NEAR(magnitudes[230], 0.5f, 1e-3f);
    for (int k = 0; k < spectrumBins; ++k) {
        // The int16 overload must agree with the float path bin by bin, not just at the peak.
        EXPECT_NEAR(magnitudes[k], fromFloat[k], 1e-6f) << "bin " << k;
    }
}

}  // namespace
