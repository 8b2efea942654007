// quillastra-inspect contact: a sheet of the baked data, and the refusals.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/baked_data.h"

namespace {

int runInspect(const std::string& arguments) {
    const char* tools = std::getenv("QUILLASTRA_TEST_TOOLS");
    const std::string command = std::string(tools != nullptr ? tools : "..") +
                                "/tools/inspect/quillastra-inspect contact " + arguments +
                                " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(InspectContact, SheetsTheBakedDataAndRefusesWhatIsMissing) {
    ASSERT_FALSE(bakedData().empty());
    const std::string sheet = ::testing::TempDir() + "contact.png";
    ASSERT_EQ(runInspect(bakedData() + " " + sheet), 0);
    int w = 0, h = 0, n = 0;
    uint8_t* pixels = stbi_load(sheet.c_str(), &w, &h, &n, 3);
    ASSERT_NE(pixels, nullptr);
    // Bright paint (the title card's lettering, the filled shapes) and the
    // logo's red both reach the sheet.
    int bright = 0, red = 0;
    for (int i = 0; i < w * h; ++i) {
        const uint8_t* p = &pixels[i * 3];
        bright += p[0] > 220 && p[1] > 210;
        red += p[0] > 200 && p[1] < 60 && p[2] < 60;
    }
    stbi_image_free(pixels);
    EXPECT_GT(bright, w * h / 50);
    EXPECT_GT(red, 200);

    EXPECT_EQ(runInspect(::testing::TempDir() + "no-such-data " + sheet), 1);
    EXPECT_EQ(runInspect(bakedData()), 2);
}

}  // namespace
