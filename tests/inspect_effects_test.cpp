/*
 * Runs the inspect tool's effects command into a PNG and checks the gallery's shape: 4 cells
 * across, each 240 pixels square. Inside a 4-pixel margin, every cell must hold more than 200
 * pixels whose green is below 100. Wrong argument counts must exit with 2.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The tool directory comes from QUILLASTRA_TEST_TOOLS, or ".." when it is unset.
std::string inspectTool() {
    const char* tools = std::getenv("QUILLASTRA_TEST_TOOLS");
    return std::string(tools != nullptr ? tools : "..") + "/tools/inspect/quillastra-inspect";
}

// All output is discarded. The result is the exit status, or -1 when the command did not exit
// normally.
int run(const std::string& command) {
    const int status = std::system((command + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(InspectEffects, GalleryDrawsSomethingInEveryCell) {
    const std::string out = ::testing::TempDir() + "inspect_effects_gallery.png";
    // Under the sanitizer build the tool runs with leak checking on: the
    // driver's own allocations are suppressed by name, ours are not.
    ASSERT_EQ(run(inspectTool() + " effects " + out), 0);
    int w = 0, h = 0, n = 0;
    uint8_t* pixels = stbi_load(out.c_str(), &w, &h, &n, 3);
    ASSERT_NE(pixels, nullptr);
    constexpr int kCell = 240;
    ASSERT_EQ(w, 4 * kCell);
    ASSERT_EQ(h % kCell, 0);
    // The row count comes from the height, which must be a whole number of cells.
    for (int row = 0; row < h / kCell; ++row) {
        for (int column = 0; column < 4; ++column) {
            int dark = 0;
            for (int y = row * kCell + 4; y < (row + 1) * kCell - 4; ++y) {
                for (int x = column * kCell + 4; x < (column + 1) * kCell - 4; ++x) {
                    // Offset 1 of each RGB triple is green.
                    dark += pixels[(y * w + x) * 3 + 1] < 100;
                }
            }
            EXPECT_GT(dark, 200) << "row " << row << " column " << column;
        }
    }
    stbi_image_free(pixels);
    std::remove(out.c_str());
}

TEST(InspectEffects, WrongArgumentsGiveUsage) {
    // Both a missing output and an extra argument count as usage errors.
    EXPECT_EQ(run(inspectTool() + " effects"), 2);
    EXPECT_EQ(run(inspectTool() + " effects a.png b.png"), 2);
}

}  // namespace
