// Frames that must not change: both programs at show times over the whole
// show, each frame's pixels reduced to a hash kept in tests/golden/frames.txt.
// A change meant to keep the picture (less fill for the same frame) is held to
// it byte for byte. On a mismatch the frame drawn now is written beside the
// test's temporary files to look at. After a change that means to alter the
// picture, scripts/update-golden-frames writes the manifest again.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/png_writer.h"
#include "show_session.h"
#include "support/baked_data.h"
#include "support/test_show_data.h"

namespace {

const std::string kManifest = std::string(QUILLASTRA_SOURCE_DIR) + "/tests/golden/frames.txt";

// Both halves, the hand-over at 141 s, the closing fades of both programs and
// the ends of the show; denser where many element windows meet.
const double kTimes[] = {-3,  -1,    0,   0.5, 2,   5,   8,   12,    16,  20,  24,    28,    33,
                         38,  43,    47,  52,  56,  60,  64,  68,    72,  76,  80,    85,    90,
                         95,  100,   105, 110, 115, 120, 125, 130,   135, 138, 140.9, 141.1, 143,
                         147, 151,   155, 160, 165, 170, 176, 182,   188, 194, 199,   204,   209,
                         213, 218.5, 222, 228, 234, 238, 241, 243.5, 246};

struct FrameSet {
    const char* program;
    bool singleSample;
    int width;
    int height;
};

const FrameSet kSets[] = {
    {"multisample", false, 320, 180},
    {"single-sample", true, 320, 180},
    {"multisample", false, 1280, 720},
};

uint64_t fnv1a(const std::vector<uint8_t>& bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (uint8_t b : bytes) {
        hash = (hash ^ b) * 1099511628211ull;
    }
    return hash;
}

std::string frameKey(const FrameSet& set, double showTime) {
    char key[96];
    std::snprintf(key, sizeof key, "%s %dx%d %g", set.program, set.width, set.height, showTime);
    return key;
}

std::map<std::string, std::string> readManifest() {
    std::map<std::string, std::string> hashes;
    std::ifstream in(kManifest);
    for (std::string line; std::getline(in, line);) {
        const size_t cut = line.rfind(' ');
        if (line.empty() || line[0] == '#' || cut == std::string::npos) {
            continue;
        }
        hashes[line.substr(0, cut)] = line.substr(cut + 1);
    }
    return hashes;
}

// Draws every frame of every set: key and hash, in order.
std::vector<std::pair<std::string, std::string>> drawFrames(
    const std::map<std::string, std::string>& expected, std::vector<std::string>& written) {
    std::vector<std::pair<std::string, std::string>> frames;
    ScopedWorkingDirectory data(bakedData());
    for (const FrameSet& set : kSets) {
        ShowSession session;
        std::string error;
        if (!openShowSession(session, set.width, set.height, set.singleSample, "golden frames",
                             error)) {
            ADD_FAILURE() << error;
            closeShowSession(session);
            continue;
        }
        std::vector<uint8_t> pixels;
        for (double t : kTimes) {
            rewindShowSession(session);
            drawFrameAtShowTime(session, t);
            readFrame(session, pixels, 3);
            char hash[17];
            std::snprintf(hash, sizeof hash, "%016" PRIx64, fnv1a(pixels));
            const std::string key = frameKey(set, t);
            frames.emplace_back(key, hash);
            const auto want = expected.find(key);
            if (want != expected.end() && want->second != hash) {
                std::string name = key;
                for (char& c : name) {
                    c = c == ' ' ? '-' : c;
                }
                const std::string path = ::testing::TempDir() + "golden-" + name + ".png";
                writePng(path, pixels.data(), set.width, set.height, 3, true);
                written.push_back(path);
            }
        }
        closeShowSession(session);
    }
    return frames;
}

TEST(GoldenFrames, EveryFrameKeepsItsPixels) {
    ASSERT_FALSE(bakedData().empty());
    const std::map<std::string, std::string> expected = readManifest();
    std::vector<std::string> written;
    const auto frames = drawFrames(expected, written);
    if (std::getenv("QUILLASTRA_UPDATE_GOLDEN") != nullptr) {
        std::ofstream out(kManifest);
        out << "# Frames the show must keep: program, size, show time, FNV-1a 64 of the RGB\n"
               "# pixels (rows bottom first). Written by scripts/update-golden-frames.\n";
        for (const auto& [key, hash] : frames) {
            out << key << ' ' << hash << '\n';
        }
        ASSERT_TRUE(out.good()) << "cannot write " << kManifest;
        GTEST_SKIP() << "wrote " << frames.size() << " hashes to " << kManifest;
    }
    ASSERT_EQ(expected.size(), frames.size())
        << kManifest << " is missing or out of date: run scripts/update-golden-frames";
    for (const auto& [key, hash] : frames) {
        const auto want = expected.find(key);
        ASSERT_NE(want, expected.end()) << key << " is not in " << kManifest;
        EXPECT_EQ(want->second, hash) << key << " differs";
    }
    for (const std::string& path : written) {
        ADD_FAILURE() << "the frame drawn now: " << path;
    }
}

}  // namespace
