// quillastra-inspect timeline: a sheet of frames of the show, each the frame
// quillastra-capture draws at that time, labelled; and the refusals.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_show_data.h"
#include "support/tool_runner.h"

namespace {

ToolOutcome run(const std::string& command) {
    return runTool(command, false);
}

ToolOutcome timeline(const std::string& arguments) {
    return run("'" + toolPath("/tools/inspect/quillastra-inspect") + "' timeline " + arguments);
}

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    const uint8_t* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

bool load(const std::string& path, Picture& picture) {
    int n = 0;
    uint8_t* pixels = stbi_load(path.c_str(), &picture.width, &picture.height, &n, 3);
    if (pixels == nullptr) {
        return false;
    }
    picture.rgb.assign(pixels, pixels + static_cast<size_t>(picture.width) * picture.height * 3);
    stbi_image_free(pixels);
    return true;
}

// Light label ink in the strip under a cell.
int labelInk(const Picture& sheet, int x0, int y0, int width, int height) {
    int ink = 0;
    for (int y = y0; y < y0 + height; ++y) {
        for (int x = x0; x < x0 + width; ++x) {
            const uint8_t* p = sheet.at(x, y);
            ink += p[0] > 200 && p[1] > 200 && p[2] > 180;
        }
    }
    return ink;
}

TEST(InspectTimeline, ASheetOfLabelledFramesEachAsTheCaptureDrawsIt) {
    ASSERT_FALSE(testShowData().empty());
    const std::string sheetPath = ::testing::TempDir() + "timeline.png";
    // 118, 130 and 142 s (the first world's towers twice, the second world):
    // three frames of 64x36 in one row.
    const ToolOutcome made = timeline("'" + testShowData() + "' " + sheetPath +
                                      " --from 118 --to 150 --every 12 --size 64x36");
    ASSERT_EQ(made.code, 0) << made.output;
    EXPECT_NE(made.output.find("3 frames from 118 to 142 s"), std::string::npos) << made.output;
    Picture sheet;
    ASSERT_TRUE(load(sheetPath, sheet));
    // Gaps of 6 around frames of 64x36, each over a label strip of 16.
    EXPECT_EQ(sheet.width, 6 + 3 * (64 + 6));
    EXPECT_EQ(sheet.height, 6 + 36 + 16 + 6);

    const double times[] = {118.0, 130.0, 142.0};
    std::vector<std::vector<uint8_t>> labels;
    for (int i = 0; i < 3; ++i) {
        const int x0 = 6 + i * 70;
        // The frame in the sheet is the capture tool's frame at that time.
        const std::string framePath = ::testing::TempDir() + "timeline-frame.png";
        const ToolOutcome captured = run("'" + toolPath("/tools/capture/quillastra-capture") +
                                         "' --data '" + testShowData() + "' --size 64x36 --time " +
                                         std::to_string(times[i]) + " --out " + framePath);
        ASSERT_EQ(captured.code, 0) << captured.output;
        Picture frame;
        ASSERT_TRUE(load(framePath, frame));
        int differing = 0;
        for (int y = 0; y < 36; ++y) {
            for (int x = 0; x < 64; ++x) {
                for (int c = 0; c < 3; ++c) {
                    differing += sheet.at(x0 + x, 6 + y)[c] != frame.at(x, y)[c];
                }
            }
        }
        EXPECT_EQ(differing, 0) << "frame at " << times[i];
        // Each label is written, and says something of its own.
        EXPECT_GT(labelInk(sheet, x0, 6 + 36, 64, 16), 20) << "label of " << times[i];
        std::vector<uint8_t> strip;
        for (int y = 6 + 36; y < 6 + 36 + 16; ++y) {
            strip.insert(strip.end(), sheet.at(x0, y), sheet.at(x0 + 64, y));
        }
        labels.push_back(strip);
    }
    EXPECT_NE(labels[0], labels[1]);
    EXPECT_NE(labels[1], labels[2]);
    // The gap between two frames stays the sheet's own grey.
    EXPECT_EQ(sheet.at(6 + 64 + 3, 20)[0], 34);
}

TEST(InspectTimeline, RefusesWhatItCannotDraw) {
    ASSERT_FALSE(testShowData().empty());
    const std::string dir = ::testing::TempDir();
    const std::string empty = dir + "timeline-empty";
    std::system(("mkdir -p '" + empty + "'").c_str());
    const std::string data = "'" + testShowData() + "' ";
    struct Case {
        std::string arguments;
        int code;
        std::string says;
    };
    const Case cases[] = {
        {data, 2, "Usage"},
        {data + dir + "t.png --every 0", 2, "--every takes seconds"},
        {data + dir + "t.png --every soon", 2, "--every takes seconds"},
        {data + dir + "t.png --size 15x9", 2, "--size takes"},
        {data + dir + "t.png --from 20 --to 10", 2, "--to must not come before --from"},
        {data + dir + "t.png --from 400", 2, "past the end of the show"},
        {data + dir + "t.png --every 0.05 --size 1920x1080", 2, "ask for fewer"},
        {data + "/nonexistent/t.png", 1, "cannot write /nonexistent/t.png"},
        {"'" + dir + "no-such-data' " + dir + "t.png", 1, "no data directory"},
        // A directory without the show's files: the show's own message.
        {"'" + empty + "' " + dir + "t.png", 1, "textures//"},
    };
    for (const Case& c : cases) {
        const ToolOutcome refused = timeline(c.arguments);
        EXPECT_EQ(refused.code, c.code) << c.arguments;
        EXPECT_NE(refused.output.find(c.says), std::string::npos)
            << c.arguments << ": " << refused.output;
    }
}

}  // namespace
