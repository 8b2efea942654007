#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "demo/spectrum.h"
#include "music/render.h"
#include "music/score.h"
#include "music/timeline.h"

namespace {

constexpr int rate = 44100;
constexpr int hop = 128;  // spectrum every 2.9 ms

const Score& score() {
    static const Score s = buildScore();
    return s;
}

// A rendered span of the piece, mixed down to mono as the show's sound layer
// hears it, and its bin-2 and bin-230 readings every `hop` samples (the
// reading at index i covers the 1024 samples ending at sample i * hop).
struct Span {
    double start = 0.0;
    std::vector<float> stereo;
    std::vector<float> mono;
    std::vector<float> bass;
    std::vector<float> treble;

    double timeOfReading(size_t i) const { return start + static_cast<double>(i * hop) / rate; }

    // Largest reading in [from, to) seconds.
    float peak(const std::vector<float>& v, double from, double to) const {
        float m = 0.0f;
        for (size_t i = 0; i < v.size(); ++i) {
            if (timeOfReading(i) >= from && timeOfReading(i) < to) {
                m = std::max(m, v[i]);
            }
        }
        return m;
    }
    float lowest(const std::vector<float>& v, double from, double to) const {
        float m = 1.0f;
        for (size_t i = 0; i < v.size(); ++i) {
            if (timeOfReading(i) >= from && timeOfReading(i) < to) {
                m = std::min(m, v[i]);
            }
        }
        return m;
    }
};

Span render(double from, double to) {
    Span span;
    span.start = from;
    const int64_t first = std::llround(from * rate);
    renderMusic(score(), first, std::llround(to * rate) - first, span.stereo);
    span.mono.resize(span.stereo.size() / 2);
    for (size_t i = 0; i < span.mono.size(); ++i) {
        span.mono[i] = 0.5f * (span.stereo[2 * i] + span.stereo[2 * i + 1]);
    }
    SpectrumAnalyser analyser;
    EXPECT_TRUE(openSpectrumAnalyser(analyser));
    float magnitudes[spectrumBins];
    for (size_t end = spectrumWindow; end <= span.mono.size(); end += hop) {
        computeSpectrum(analyser, span.mono.data() + end - spectrumWindow, magnitudes);
        span.bass.resize(end / hop + 1, 0.0f);
        span.treble.resize(end / hop + 1, 0.0f);
        span.bass[end / hop] = magnitudes[2];
        span.treble[end / hop] = magnitudes[230];
    }
    closeSpectrumAnalyser(analyser);
    return span;
}

TEST(MusicRender, KicksLiftTheBassBinOnTheirHitsAndLetItFallBetween) {
    // Four bars of the groove, with the theme playing.
    const Span span = render(barTime(19), barTime(23));
    const std::vector<double>& kicks = score().kickTimes;
    int hits = 0;
    for (size_t k = 0; k < kicks.size(); ++k) {
        const double t = kicks[k];
        if (t < span.start + 0.1 || t > barTime(23) - 0.3) {
            continue;
        }
        SCOPED_TRACE(t);
        ++hits;
        const float onHit = span.peak(span.bass, t, t + 0.1);
        EXPECT_GE(onHit, 0.4f);
        EXPECT_LE(onHit, 0.75f);
        const double next = k + 1 < kicks.size() ? kicks[k + 1] : t + 1.0;
        if (next - t >= 0.3) {
            EXPECT_LT(span.lowest(span.bass, t + 0.2, next), 0.2f);
        }
    }
    EXPECT_GE(hits, 8);
    // Every bar of the groove opens with a kick, on the beat the pictures hop to.
    for (int bar = 19; bar < 23; ++bar) {
        EXPECT_TRUE(std::any_of(kicks.begin(), kicks.end(),
                                [&](double t) { return std::fabs(t - barTime(bar)) < 1e-6; }))
            << "bar " << bar;
    }
    // The hats are there too.
    EXPECT_GE(span.peak(span.treble, span.start, barTime(23)), 0.05f);
    EXPECT_LE(span.peak(span.treble, span.start, barTime(23)), 0.35f);
}

TEST(MusicRender, TheOpeningIsQuietInBothBins) {
    const Span span = render(0.0, barTime(4));
    EXPECT_LT(span.peak(span.treble, 0.0, barTime(4)), 0.03f);  // treble stays 0
    EXPECT_LT(span.peak(span.bass, 0.0, barTime(4)), 0.2f);     // bass stays 0
    float loudest = 0.0f;
    for (float s : span.mono) {
        loudest = std::max(loudest, std::fabs(s));
    }
    EXPECT_GT(loudest, 0.01f);  // quiet, not silent
}

TEST(MusicRender, TheFullestBarsStayBelowFullScale) {
    const Span span = render(barTime(75), barTime(77));
    float loudest = 0.0f;
    for (float s : span.stereo) {
        loudest = std::max(loudest, std::fabs(s));
    }
    EXPECT_LT(loudest, 0.81f);  // the limiter's ceiling, about -1.9 dBFS
    EXPECT_GT(loudest, 0.5f);
}

TEST(MusicRender, RendersTheSameSamplesEveryTimeAndFadesToSilence) {
    const Span a = render(60.0, 61.0);
    const Span b = render(60.0, 61.0);
    ASSERT_EQ(a.stereo.size(), b.stereo.size());
    EXPECT_TRUE(std::equal(a.stereo.begin(), a.stereo.end(), b.stereo.begin()));

    const Span end = render(musicLength - 1.0, musicLength);
    float last = 0.0f;
    for (size_t i = end.stereo.size() - 2 * 441; i < end.stereo.size(); ++i) {
        last = std::max(last, std::fabs(end.stereo[i]));
    }
    EXPECT_LT(last, 1e-4f);
}

}  // namespace
