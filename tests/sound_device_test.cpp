#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound_device.h"

namespace {

// Plays through SDL's disk driver, which writes what it is given to a file.
class SoundDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One file per test: CTest runs tests side by side.
        file_ = ::testing::TempDir() + "sound_device_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
        ASSERT_TRUE(openSoundDevice(device_, 8000));
    }
    void TearDown() override {
        closeSoundDevice(device_);
        std::remove(file_.c_str());
    }
    bool waitForPosition(uint32_t position) {
        for (int i = 0; i < 300 && soundPosition(device_) < position; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return soundPosition(device_) >= position;
    }
    // What the disk driver wrote, from the first sound on: SDL feeds the
    // driver silence while the device is paused, so the file may start with
    // whole buffers of it, depending on when its thread ran.
    std::vector<int16_t> playedFromFirstSound() const {
        std::ifstream in(file_, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        const auto* played = reinterpret_cast<const int16_t*>(bytes.data());
        const size_t count = bytes.size() / sizeof(int16_t);
        size_t start = 0;
        while (start < count && played[start] == 0) {
            ++start;
        }
        return std::vector<int16_t>(played + start, played + count);
    }
    std::string file_;
    SoundDevice device_;
};

std::vector<int16_t> ramp(int n) {
    std::vector<int16_t> samples(n);
    for (int i = 0; i < n; ++i) {
        samples[i] = static_cast<int16_t>(i * 10 - 8000);
    }
    return samples;
}

TEST_F(SoundDeviceTest, PlaysTheSampleOnceThenSilence) {
    const std::vector<int16_t> samples = ramp(1600);  // 0.2 s at 8000 Hz
    playSample(device_, samples, 8000);
    ASSERT_TRUE(waitForPosition(1600));
    EXPECT_EQ(soundPosition(device_), 1600u);  // stops at the end, no loop
    float recent[4];
    recentOutput(device_, recent, 4);
    EXPECT_FLOAT_EQ(recent[3], samples[1599] / 32768.0f);
    EXPECT_FLOAT_EQ(recent[0], samples[1596] / 32768.0f);
    closeSoundDevice(device_);

    const std::vector<int16_t> played = playedFromFirstSound();
    ASSERT_GE(played.size(), 1600u);
    for (size_t i = 0; i < 1600; i += 97) {
        EXPECT_EQ(played[i], samples[i]) << i;
    }
    for (size_t i = 1600; i < played.size(); ++i) {
        ASSERT_EQ(played[i], 0) << i;
    }
}

TEST_F(SoundDeviceTest, AFileAtAnotherRatePlaysAtTheOutputsRate) {
    // 0.1 s of a 500 Hz tone at 16000 Hz on the 8000 Hz output: half as many
    // samples, the same duration and the same tone.
    std::vector<int16_t> tone(1600);
    for (size_t i = 0; i < tone.size(); ++i) {
        tone[i] = static_cast<int16_t>(10000 * std::sin(2 * 3.14159265 * 500 * i / 16000.0));
    }
    playSample(device_, tone, 16000);
    EXPECT_EQ(device_.rate, 8000u);
    EXPECT_NEAR(static_cast<double>(device_.samples.size()), 800.0, 16.0);
    ASSERT_TRUE(waitForPosition(static_cast<uint32_t>(device_.samples.size())));
    // 500 Hz at 8000 Hz: 16 samples a period, so samples 8 apart are opposite.
    for (size_t i = 100; i < 600; i += 37) {
        EXPECT_NEAR(device_.samples[i], -device_.samples[i + 8], 1200) << i;
    }
}

TEST_F(SoundDeviceTest, SeekMovesThePositionAndPauseHoldsIt) {
    playSample(device_, ramp(1600), 8000);
    pauseSound(device_, true);
    seekSound(device_, 1200);
    EXPECT_EQ(soundPosition(device_), 1200u);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(soundPosition(device_), 1200u);  // held
    seekSound(device_, 99999);
    EXPECT_EQ(soundPosition(device_), 1600u);  // at most the end
    seekSound(device_, 0);
    pauseSound(device_, false);
    ASSERT_TRUE(waitForPosition(1600));
}

// A stream still decoding: the output plays what is decoded, holds its
// position where that ends (a seek too), and goes on once more is there.
TEST_F(SoundDeviceTest, AStreamPlaysOnlyWhatIsDecoded) {
    Mp3Stream stream;
    stream.samples = ramp(1600);
    stream.ready.store(800);
    playStream(device_, stream);
    ASSERT_TRUE(waitForPosition(800));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(soundPosition(device_), 800u);  // held at the decoded end
    seekSound(device_, 1200);
    EXPECT_EQ(soundPosition(device_), 800u);
    float recent[4];
    recentOutput(device_, recent, 4);
    EXPECT_FLOAT_EQ(recent[3], stream.samples[799] / 32768.0f);
    stream.ready.store(1600);
    ASSERT_TRUE(waitForPosition(1600));
    closeSoundDevice(device_);

    // The wait for the rest is silence in the output between the two halves.
    std::vector<int16_t> heard;
    for (int16_t v : playedFromFirstSound()) {
        if (v != 0) {
            heard.push_back(v);
        }
    }
    std::vector<int16_t> expected;
    for (int16_t v : stream.samples) {
        if (v != 0) {
            expected.push_back(v);
        }
    }
    EXPECT_EQ(heard, expected);
}

TEST_F(SoundDeviceTest, VolumeScalesTheOutput) {
    setSoundVolume(device_, 0);
    playSample(device_, std::vector<int16_t>(800, 12000), 8000);
    ASSERT_TRUE(waitForPosition(800));
    float recent[8];
    recentOutput(device_, recent, 8);
    EXPECT_EQ(recent[7], 0.0f);
    setSoundVolume(device_, 999);  // clamped to full
    recentOutput(device_, recent, 8);
    EXPECT_FLOAT_EQ(recent[7], 12000 / 32768.0f);
}

TEST(SoundDevice, RecentOutputBeforeTheStartIsSilence) {
    SoundDevice idle;
    float recent[16];
    recentOutput(idle, recent, 16);
    for (float v : recent) {
        EXPECT_EQ(v, 0.0f);
    }
}

}  // namespace
