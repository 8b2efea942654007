/*
 * Renders three seconds of the score starting at bar 20, encodes it as MP3 into the test temp
 * directory, and has quillastra-inspect's music mode draw it to a PNG. The PNG is then loaded back
 * to check its size and to count exact-orange pixels in the bass panel rows. The last two runs
 * check the exit codes for a missing input file and for a missing output argument.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "music/mp3_encoder.h"
#include "music/render.h"
#include "music/score.h"
#include "music/timeline.h"

namespace {

// Finds the tool under QUILLASTRA_TEST_TOOLS, or under the current directory when that is unset,
// and discards all its output. Returns the exit code, or -1 if the process did not exit normally,
// for example when a signal killed it.
int runInspect(const std::string& arguments) {
    const char* dir = std::getenv("QUILLASTRA_TEST_TOOLS");
    const std::string tool = std::string(dir ? dir : ".") + "/tools/inspect/quillastra-inspect";
    const int status = std::system((tool + " " + arguments + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(InspectMusic, DrawsThePieceAndItsBassAndRefusesBadInput) {
    // Three seconds of the groove as an MP3.
    std::vector<float> stereo;
    const int64_t frames = 3 * 44100;
    // The start frame is barTime(20) seconds times 44100, rounded to the nearest frame, so the
    // clip begins on bar 20's sample.
    renderMusic(buildScore(), std::llround(barTime(20) * 44100), frames, stereo);
    std::vector<uint8_t> mp3;
    std::string error;
    ASSERT_TRUE(encodeMp3(stereo.data(), frames, mp3, error)) << error;
    const std::string dir = ::testing::TempDir();
    FILE* f = std::fopen((dir + "groove.mp3").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(mp3.data(), 1, mp3.size(), f);
    std::fclose(f);

    ASSERT_EQ(runInspect("music " + dir + "groove.mp3 " + dir + "groove.png"), 0);
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load((dir + "groove.png").c_str(), &w, &h, &n, 3);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 1600);
    EXPECT_EQ(h, 1130);
    // The kicks lift the bass above zero: its orange shows in the bass panel.
    int bassPixels = 0;
    // Rows 490 to 629 span the bass panel; every column of each row is scanned.
    for (int y = 490; y < 630; ++y) {
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = pixels + (y * w + x) * 3;
            // Only an exact RGB match counts, so blended or antialiased edge pixels are not
            // included.
            bassPixels += p[0] == 250 && p[1] == 140 && p[2] == 60;
        }
    }
    stbi_image_free(pixels);
    EXPECT_GT(bassPixels, 100);

    EXPECT_EQ(runInspect("music " + dir + "missing.mp3 " + dir + "x.png"), 1);
    // Exit code 1 is expected when the input cannot be read, and 2 when the output path argument
    // is missing.
    EXPECT_EQ(runInspect("music " + dir + "groove.mp3"), 2);
}

}  // namespace
