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
#include "platform/mp3_stream.h"

namespace {

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    const bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// `seconds` of the groove as an MP3 file in the test's directory.
std::string writeGroove(const char* name, double seconds) {
    std::vector<float> stereo;
    const int64_t frames = std::llround(seconds * 44100);
    renderMusic(buildScore(), std::llround(barTime(20) * 44100), frames, stereo);
    std::vector<uint8_t> mp3;
    std::string error;
    EXPECT_TRUE(encodeMp3(stereo.data(), frames, mp3, error)) << error;
    const std::string path = ::testing::TempDir() + name;
    EXPECT_TRUE(writeFile(path, mp3));
    return path;
}

// The stream hears what the whole-file decoder hears, sample for sample and
// to the same length, whether it is read as it goes or at the end; past its
// first ten seconds too, where a reader waiting ahead makes it hurry.
TEST(Mp3Stream, DecodesTheSameSamplesAsTheWholeFile) {
    const struct {
        const char* name;
        double seconds;
        double firstWait;  // seconds waited for before the end
    } cases[] = {
        {"stream_short.mp3", 0.5, 0.2},
        {"stream_long.mp3", 14.0, 13.5},  // beyond the head: paced unless hurried
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = writeGroove(c.name, c.seconds);
        DecodedAudio whole;
        std::string error;
        ASSERT_TRUE(decodeMp3Mono(path, whole, error)) << error;

        Mp3Stream stream;
        startMp3Stream(stream, path);
        ASSERT_TRUE(waitForMp3Start(stream, 1024, error)) << error;
        EXPECT_EQ(stream.rate, whole.rate);
        EXPECT_EQ(mp3Length(stream), whole.samples.size());  // known before the end
        const uint32_t wanted = static_cast<uint32_t>(c.firstWait * whole.rate);
        const uint32_t ready = waitForMp3Samples(stream, wanted);
        ASSERT_GE(ready, wanted);
        ASSERT_LE(ready, whole.samples.size());
        for (uint32_t i = 0; i < ready; ++i) {
            ASSERT_EQ(stream.samples[i], whole.samples[i]) << "sample " << i;
        }
        ASSERT_TRUE(waitForMp3End(stream, error)) << error;
        ASSERT_EQ(mp3Length(stream), whole.samples.size());
        EXPECT_TRUE(std::equal(whole.samples.begin(), whole.samples.end(), stream.samples.begin()));
        stopMp3Stream(stream);
        std::remove(path.c_str());
    }
}

TEST(Mp3Stream, RefusesMissingBrokenAndSilentFilesWithAReason) {
    const std::string text = ::testing::TempDir() + "stream_text.mp3";
    const std::string message = "this is a text file, not an MPEG audio stream\n";
    ASSERT_TRUE(writeFile(text, std::vector<uint8_t>(message.begin(), message.end())));
    const std::string empty = ::testing::TempDir() + "stream_empty.mp3";
    ASSERT_TRUE(writeFile(empty, {}));
    for (const std::string& path : {std::string("/nonexistent/music.mp3"), text, empty}) {
        SCOPED_TRACE(path);
        Mp3Stream stream;
        startMp3Stream(stream, path);
        std::string error;
        EXPECT_FALSE(waitForMp3Start(stream, 1024, error));
        EXPECT_FALSE(error.empty());
        std::string atEnd;
        EXPECT_FALSE(waitForMp3End(stream, atEnd));
        EXPECT_EQ(atEnd, error);
        EXPECT_EQ(waitForMp3Samples(stream, 1024), 0u);  // does not wait for what never comes
        stopMp3Stream(stream);
    }
    std::remove(text.c_str());
    std::remove(empty.c_str());
}

// A stream stopped while it keeps its pace behind the head ends at once and
// keeps what it had; one never started, or stopped twice, is no trouble.
TEST(Mp3Stream, StopsMidwayAndTwice) {
    const std::string path = writeGroove("stream_stopped.mp3", 14.0);
    Mp3Stream stream;
    startMp3Stream(stream, path);
    std::string error;
    ASSERT_TRUE(waitForMp3Start(stream, 44100, error)) << error;
    stopMp3Stream(stream);
    EXPECT_FALSE(stream.thread.joinable());
    EXPECT_GE(stream.ready.load(), 44100u);
    stopMp3Stream(stream);
    Mp3Stream never;
    stopMp3Stream(never);
    EXPECT_EQ(mp3Length(never), 0u);
    std::remove(path.c_str());
}

}  // namespace
