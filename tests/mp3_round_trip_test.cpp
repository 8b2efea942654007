#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "music/mp3_encoder.h"
#include "music/render.h"
#include "music/score.h"
#include "music/timeline.h"
#include "platform/mp3_decoder.h"

namespace {

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

TEST(Mp3RoundTrip, EncodesTheSameBytesAndDecodesTheSameSamplesBack) {
    // Two seconds of the groove.
    std::vector<float> stereo;
    const int64_t first = std::llround(barTime(20) * 44100);
    const int64_t frames = 2 * 44100;
    renderMusic(buildScore(), first, frames, stereo);

    std::vector<uint8_t> mp3;
    std::vector<uint8_t> again;
    std::string error;
    ASSERT_TRUE(encodeMp3(stereo.data(), frames, mp3, error)) << error;
    ASSERT_TRUE(encodeMp3(stereo.data(), frames, again, error)) << error;
    EXPECT_EQ(mp3, again);
    // 192 kbit/s: two seconds, plus a few 627-byte frames for the info frame
    // and the encoder's delay and padding.
    EXPECT_GE(mp3.size(), 2u * 192000 / 8);
    EXPECT_LE(mp3.size(), 2u * 192000 / 8 + 4 * 627);

    const std::string path = ::testing::TempDir() + "mp3_round_trip.mp3";
    ASSERT_TRUE(writeFile(path, mp3));
    DecodedAudio audio;
    ASSERT_TRUE(decodeMp3Mono(path, audio, error)) << error;
    std::remove(path.c_str());
    EXPECT_EQ(audio.rate, 44100);
    // The encoder's delay and padding are recorded and removed: same length,
    // same timing. Misaligned by even a few samples, the difference would be
    // as loud as the music.
    ASSERT_EQ(static_cast<int64_t>(audio.samples.size()), frames);
    double signal = 0.0;
    double difference = 0.0;
    for (int64_t i = 0; i < frames; ++i) {
        const double mono = 0.5 * (stereo[2 * i] + stereo[2 * i + 1]);
        const double decoded = audio.samples[i] / 32768.0;
        signal += mono * mono;
        difference += (mono - decoded) * (mono - decoded);
    }
    EXPECT_LT(difference, 0.05 * signal);
}

// The info frame's count of frames is a claim, not a size to allocate: a
// file that claims four billion frames decodes to what it holds.
TEST(Mp3Decoder, ALyingFrameCountReservesNoMoreThanTheFileCouldHold) {
    std::vector<float> stereo;
    const int64_t frames = 22050;
    renderMusic(buildScore(), std::llround(barTime(20) * 44100), frames, stereo);
    std::vector<uint8_t> mp3;
    std::string error;
    ASSERT_TRUE(encodeMp3(stereo.data(), frames, mp3, error)) << error;
    const std::string text(mp3.begin(), mp3.end());
    size_t tag = text.find("Info");
    if (tag == std::string::npos) {
        tag = text.find("Xing");
    }
    ASSERT_NE(tag, std::string::npos);
    ASSERT_TRUE(mp3[tag + 7] & 1);  // the frame count is present
    for (int i = 8; i < 12; ++i) {
        mp3[tag + i] = 0xFF;
    }
    const std::string path = ::testing::TempDir() + "mp3_lying.mp3";
    ASSERT_TRUE(writeFile(path, mp3));
    DecodedAudio audio;
    ASSERT_TRUE(decodeMp3Mono(path, audio, error)) << error;
    EXPECT_NEAR(static_cast<double>(audio.samples.size()), frames, 4000.0);
    EXPECT_LE(audio.samples.capacity(), 24 * mp3.size());
    std::remove(path.c_str());
}

TEST(Mp3Decoder, RefusesMissingAndBrokenFiles) {
    DecodedAudio audio;
    std::string error;
    EXPECT_FALSE(decodeMp3Mono("/nonexistent/music.mp3", audio, error));
    EXPECT_FALSE(error.empty());

    const std::string path = ::testing::TempDir() + "not_an_mp3.mp3";
    const std::string text = "this is a text file, not an MPEG audio stream\n";
    ASSERT_TRUE(writeFile(path, std::vector<uint8_t>(text.begin(), text.end())));
    error.clear();
    EXPECT_FALSE(decodeMp3Mono(path, audio, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(audio.samples.empty());
    std::remove(path.c_str());
}

}  // namespace
