// The show drawn through the GL layer over OpenGL ES 3 (quillastra-layer-
// capture) against the desktop driver's fixed function (the capture tool's
// session, here in the test), at show times over both halves, in both
// programs' configurations, at 320x180. The pictures come from different
// paths through the same rasteriser; what may part them is the desktop's
// compressed textures (the layer keeps them uncompressed) and the odd pixel
// at a line's end. Per frame: the mean absolute difference over all channel
// values, and the share of pixels with a channel more than 32 levels apart.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/png_writer.h"
#include "show_session.h"
#include "support/baked_data.h"
#include "support/test_show_data.h"
#include "support/tool_runner.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;
// The limits the README states.
constexpr double kMostMeanLevels = 2.0;
constexpr double kMostFarShare = 0.005;

const char* const kTimes[] = {"2",   "8",   "16",  "24",  "33",  "43",  "52",  "60",
                              "72",  "85",  "100", "115", "130", "138", "143", "151",
                              "160", "170", "182", "194", "204", "213", "222", "234"};

struct FrameDifference {
    double meanLevels = 0.0;
    double farShare = 0.0;
};

// `desktop` rows bottom first (as read back), `layer` top first (as in PNG).
FrameDifference compareFrames(const std::vector<uint8_t>& desktop, const uint8_t* layer) {
    long total = 0;
    long far = 0;
    for (int y = 0; y < kHeight; ++y) {
        const uint8_t* a = desktop.data() + static_cast<size_t>(y) * kWidth * 3;
        const uint8_t* b = layer + static_cast<size_t>(kHeight - 1 - y) * kWidth * 3;
        for (int x = 0; x < kWidth * 3; x += 3) {
            bool isFar = false;
            for (int c = x; c < x + 3; ++c) {
                const int apart = std::abs(a[c] - b[c]);
                total += apart;
                isFar = isFar || apart > 32;
            }
            far += isFar ? 1 : 0;
        }
    }
    const double pixels = static_cast<double>(kWidth) * kHeight;
    return {static_cast<double>(total) / (pixels * 3), static_cast<double>(far) / pixels};
}

class LayerFrames : public ::testing::TestWithParam<bool> {};

TEST_P(LayerFrames, AreTheDesktopsWithinTheStatedLimits) {
    const bool singleSample = GetParam();
    ASSERT_FALSE(bakedData().empty());
    const std::string dir =
        ::testing::TempDir() + (singleSample ? "layer-frames-single/" : "layer-frames-four/");
    std::filesystem::create_directories(dir);
    std::string command = toolPath("/tools/layer_capture/quillastra-layer-capture") + " --out '" +
                          dir + "' --size 320x180 --data '" + bakedData() + "'" +
                          (singleSample ? " --single-sample" : "");
    for (const char* t : kTimes) {
        command += std::string(" ") + t;
    }
    const ToolOutcome drawn = runTool(command, false);
    ASSERT_EQ(drawn.code, 0) << drawn.output;

    ScopedWorkingDirectory data(bakedData());
    ShowSession session;
    std::string error;
    ASSERT_TRUE(openShowSession(session, kWidth, kHeight, singleSample, "layer frames", error))
        << error;
    std::vector<uint8_t> desktop;
    double worstMean = 0.0;
    double worstShare = 0.0;
    for (const char* t : kTimes) {
        rewindShowSession(session);
        drawFrameAtShowTime(session, std::strtod(t, nullptr));
        readFrame(session, desktop, 3);
        const std::string layerPath = dir + "frame-" + t + ".png";
        int w = 0;
        int h = 0;
        int n = 0;
        uint8_t* layer = stbi_load(layerPath.c_str(), &w, &h, &n, 3);
        ASSERT_NE(layer, nullptr) << layerPath;
        ASSERT_EQ(w, kWidth);
        ASSERT_EQ(h, kHeight);
        const FrameDifference d = compareFrames(desktop, layer);
        stbi_image_free(layer);
        std::printf("show time %4s: mean %.3f levels, %.3f %% of pixels off by more than 32\n", t,
                    d.meanLevels, 100.0 * d.farShare);
        worstMean = std::max(worstMean, d.meanLevels);
        worstShare = std::max(worstShare, d.farShare);
        if (d.meanLevels > kMostMeanLevels || d.farShare > kMostFarShare) {
            const std::string desktopPath = dir + "desktop-" + t + ".png";
            writePng(desktopPath, desktop.data(), kWidth, kHeight, 3, true);
            ADD_FAILURE() << "show time " << t << ": mean " << d.meanLevels << " levels, "
                          << 100.0 * d.farShare << " % far; see " << layerPath << " and "
                          << desktopPath;
        }
    }
    closeShowSession(session);
    std::printf("worst: mean %.3f levels, %.3f %% of pixels\n", worstMean, 100.0 * worstShare);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, LayerFrames, ::testing::Values(false, true),
                         [](const auto& info) {
                             return std::string(info.param ? "SingleSample" : "FourSamples");
                         });

}  // namespace
