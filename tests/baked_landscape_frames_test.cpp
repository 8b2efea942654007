// The baked landscape shapes, as the second world multiplies them into the
// picture: while the camera climbs past them, the world behind must show
// through their open parts rather than turn black.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/baked_data.h"

namespace {

// The share of pixels whose every channel is at most 12 of 255, in the frame
// quillastra-capture renders at show time t; -1 when it could not.
double nearBlackShare(double t) {
    const char* tools = std::getenv("QUILLASTRA_TEST_TOOLS");
    const std::string out = ::testing::TempDir() + "landscape-" + std::to_string(t) + ".png";
    const std::string command = std::string(tools != nullptr ? tools : "..") +
                                "/tools/capture/quillastra-capture --data '" + bakedData() +
                                "' --size 160x90 --time " + std::to_string(t) + " --out '" + out +
                                "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1.0;
    }
    int w = 0, h = 0, n = 0;
    uint8_t* pixels = stbi_load(out.c_str(), &w, &h, &n, 3);
    if (pixels == nullptr || w * h == 0) {
        return -1.0;
    }
    int dark = 0;
    for (int i = 0; i < w * h; ++i) {
        dark += pixels[3 * i] <= 12 && pixels[3 * i + 1] <= 12 && pixels[3 * i + 2] <= 12;
    }
    stbi_image_free(pixels);
    return static_cast<double>(dark) / (w * h);
}

TEST(BakedLandscapeFrames, TheClimbShowsTheWorldThroughTheSilhouettes) {
    ASSERT_FALSE(bakedData().empty());
    // Where solid shapes once left nothing but the glitter's stars: the first
    // trail set, the figures and the stripes behind them must show.
    for (double t : {204.0, 208.0, 212.0}) {
        const double share = nearBlackShare(t);
        ASSERT_GE(share, 0.0) << "no frame at " << t;
        EXPECT_LT(share, 0.85) << "at " << t << " s";
    }
}

}  // namespace
