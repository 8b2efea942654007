// quillastra-capture --profile and quillastra-inspect fill: every sample of a
// frame is put to the element that drew it, and the chart reads the profile.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_show_data.h"
#include "support/tool_runner.h"

namespace {

// Every tool run in this file goes through this wrapper, so all of them pass the same second
// argument to runTool.
ToolOutcome run(const std::string& command) {
    return runTool(command, true);
}

// Skips the first `skip` lines, then splits each remaining line on commas with no quoting; a file
// that cannot be opened yields no rows, and a line ending in a comma loses its final empty field.
std::vector<std::vector<std::string>> csvRows(const std::string& path, int skip) {
    std::ifstream in(path);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    for (int i = 0; i < skip; ++i) {
        std::getline(in, line);
    }
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::stringstream row(line);
        for (std::string field; std::getline(row, field, ',');) {
            fields.push_back(field);
        }
        rows.push_back(fields);
    }
    return rows;
}

// Per frame, the sum of samples_passed over its elements and the set of element names seen; the
// bool map only serves as a set.
struct ElementTotals {
    double samples = 0;
    std::map<std::string, bool> elements;
};

// A profile's frames against the whole-frame overdraw that --stats measures
// without one, at the same times: the elements' samples add up to the frame's,
// an element that passed samples made draw calls, and the scenes' elements are
// all named, in the half the span lies in.
TEST(FillProfile, EverySampleBelongsToAnElement) {
    struct Case {
        const char* from;
        const char* to;
        std::vector<std::string> named;
    };
    const Case cases[] = {
        {"60", "61", {"opening: backdrop", "opening: title card", "machine: top gadgets"}},
        {"150",
         "151",
         {"second half backdrop: back stripes", "second half middle: rising tower",
          "second half figures: figure group g"}},
    };
    const std::string dir = ::testing::TempDir();
    for (const Case& c : cases) {
        // At 2 fps, a one-second span gives the three frames that both CSVs are checked for below.
        const std::string span = std::string(" --data '") + testShowData() +
                                 "' --size 96x64 --fps 2 --from " + c.from + " --to " + c.to;
        // The profile needs no ffmpeg.
        const ToolOutcome profiled =
            run("PATH=/nonexistent '" + toolPath("/tools/capture/quillastra-capture") + "'" + span +
                " --profile " + dir + "profile.csv");
        ASSERT_EQ(profiled.code, 0) << profiled.output;
        // The same span, rendered without a profile, measures whole-frame overdraw per frame in
        // stats.csv for comparison.
        const ToolOutcome measured =
            run("'" + toolPath("/tools/capture/quillastra-capture") + "'" + span + " --video " +
                dir + "fill.mp4 --stats " + dir + "stats.csv");
        ASSERT_EQ(measured.code, 0) << measured.output;

        // The first line of the profile is a comment that carries its size and sample count; width
        // and height must match --size.
        std::ifstream header(dir + "profile.csv");
        std::string first;
        std::getline(header, first);
        int width = 0, height = 0, samples = 0;
        ASSERT_EQ(
            std::sscanf(first.c_str(), "# fill profile: width=%d height=%d samples_per_pixel=%d",
                        &width, &height, &samples),
            3)
            << first;
        EXPECT_EQ(width, 96);
        EXPECT_EQ(height, 64);
        // One full layer of coverage. With 4 samples per pixel, for example, this is 96 * 64 * 4 =
        // 24576, so a frame whose elements passed 49152 samples has an overdraw of 2.
        const double pixelSamples = 96.0 * 64.0 * samples;

        std::map<std::string, ElementTotals> frames;  // by demo time
        // Skipping 2 lines passes the '#' header and the column names. Row[0] is demo_time, row[2]
        // the element, row[3] samples_passed and row[4] draw_calls.
        for (const auto& row : csvRows(dir + "profile.csv", 2)) {
            ASSERT_EQ(row.size(), 7u);
            ElementTotals& frame = frames[row[0]];
            frame.samples += std::stod(row[3]);
            frame.elements[row[2]] = true;
            if (std::stod(row[3]) > 0) {
                EXPECT_GT(std::stod(row[4]), 0) << row[2] << " passed samples without drawing";
            }
        }
        const auto stats = csvRows(dir + "stats.csv", 1);
        ASSERT_EQ(stats.size(), 3u) << c.from;
        ASSERT_EQ(frames.size(), 3u) << c.from;
        for (const auto& row : stats) {
            ASSERT_EQ(row.size(), 5u);
            // Frames are keyed by the demo_time text, so both tools must print it identically; a
            // mismatch inserts an empty total here and the overdraw check then fails.
            const ElementTotals& frame = frames[row[0]];
            const double overdraw = std::stod(row[4]);
            EXPECT_GT(overdraw, 0.5) << "at " << row[0];
            // The profile's per-element samples, summed and divided by one layer, must match the
            // measured overdraw within 0.0006.
            EXPECT_NEAR(frame.samples / pixelSamples, overdraw, 0.0006) << "at " << row[0];
            for (const std::string& name : c.named) {
                EXPECT_TRUE(frame.elements.count(name) == 1) << name << " at " << row[0];
            }
        }
    }
}

// Both paths are single-quoted so that the temporary directory may hold spaces.
ToolOutcome inspectFill(const std::string& profile, const std::string& out) {
    return run("'" + toolPath("/tools/inspect/quillastra-inspect") + "' fill '" + profile + "' '" +
               out + "'");
}

// The temporary stream is flushed and closed at the end of the statement, before any tool reads
// the file.
void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

// Two frames of two elements at 10x10 pixels of 2 samples: 200 samples are
// one layer. The chart's top edge is the frame's overdraw, each band its
// element's share.
TEST(FillChart, StacksEachElementsOverdraw) {
    const std::string dir = ::testing::TempDir();
    // 10 * 10 * 2 = 200 samples make one layer. Frame 1.0 has 200 + 100 = 300, an overdraw of 1.5;
    // frame 2.0 has 200 + 400 = 600, or 3.0, which is the largest overdraw the tool reports.
    writeText(dir + "two.csv",
              "# fill profile: width=10 height=10 samples_per_pixel=2\n"
              "demo_time,show_time,element,samples_passed,draw_calls,vertices,gpu_ms\n"
              "1.0,10.0,backdrop,200,1,4,-1\n"
              "1.0,10.0,figures: man,100,3,30,-1\n"
              "2.0,20.0,backdrop,200,1,4,-1\n"
              "2.0,20.0,figures: man,400,3,30,-1\n"
              "2.0,20.0,idle,0,0,0,-1\n");
    const ToolOutcome drawn = inspectFill(dir + "two.csv", dir + "two.png");
    ASSERT_EQ(drawn.code, 0) << drawn.output;
    EXPECT_NE(drawn.output.find("2 frames, 2 elements, largest overdraw 3.00"), std::string::npos)
        << drawn.output;
    int width = 0, height = 0, n = 0;
    // Asking for 3 channels fixes the stride at 3 bytes per pixel, whatever channel count n
    // reports.
    uint8_t* pixels = stbi_load((dir + "two.png").c_str(), &width, &height, &n, 3);
    ASSERT_NE(pixels, nullptr);
    // Columns in the first frame's half and the second's: the stack is 1.5
    // layers high, then 3; count the coloured (not paper) pixels in each.
    const auto stackHeight = [&](int x) {
        int coloured = 0;
        // The chart's plot is taken as 420 rows from row 36; any pixel other than the paper colour
        // (250, 250, 246) counts as part of the stack.
        for (int y = 36; y < 36 + 420; ++y) {
            const uint8_t* p = pixels + (static_cast<size_t>(y) * width + x) * 3;
            coloured += !(p[0] == 250 && p[1] == 250 && p[2] == 246) ? 1 : 0;
        }
        return coloured;
    };
    // The scale tops out at the largest overdraw, 3, so the first frame's 1.5 fills 420 * 1.5 / 3
    // = 210 rows and the second frame fills all 420.
    EXPECT_NEAR(stackHeight(56 + 300), 420 * 1.5 / 3.0, 2);
    EXPECT_NEAR(stackHeight(56 + 1199), 420, 2);
    stbi_image_free(pixels);
}

TEST(FillChart, RefusesWhatIsNotAProfile) {
    const std::string dir = ::testing::TempDir();
    // Carries the stats columns and no '#' profile header.
    writeText(dir + "stats.csv", "demo_time,show_time,draw_ms,readback_ms,overdraw\n1,2,3,4,5\n");
    writeText(dir + "empty.csv",
              "# fill profile: width=10 height=10 samples_per_pixel=2\n"
              "demo_time,show_time,element,samples_passed,draw_calls,vertices,gpu_ms\n");
    writeText(dir + "torn.csv",
              "# fill profile: width=10 height=10 samples_per_pixel=2\n"
              "demo_time,show_time,element,samples_passed,draw_calls,vertices,gpu_ms\n"
              "1.0,10.0,backdrop,200,1,4,-1\n"
              "1.0,10.0,backd\n");
    struct Case {
        std::string profile;
        std::string out;
        std::string says;
    };
    const Case cases[] = {
        {dir + "missing.csv", dir + "x.png", "cannot read " + dir + "missing.csv"},
        {dir + "stats.csv", dir + "x.png", "is not a fill profile"},
        {dir + "empty.csv", dir + "x.png", "holds no frames"},
        {dir + "torn.csv", dir + "x.png", "line 4: not a profile row"},
        {dir + "stats.csv", "/nonexistent/x.png", "is not a fill profile"},
    };
    for (const Case& c : cases) {
        const ToolOutcome refused = inspectFill(c.profile, c.out);
        EXPECT_EQ(refused.code, 1) << c.profile;
        EXPECT_NE(refused.output.find(c.says), std::string::npos) << refused.output;
    }
    // A valid one-frame profile, so the only failure left is writing the picture.
    writeText(dir + "one.csv",
              "# fill profile: width=10 height=10 samples_per_pixel=2\n"
              "demo_time,show_time,element,samples_passed,draw_calls,vertices,gpu_ms\n"
              "1.0,10.0,backdrop,200,1,4,-1\n");
    const ToolOutcome unwritable = inspectFill(dir + "one.csv", "/nonexistent/x.png");
    EXPECT_EQ(unwritable.code, 1);
    EXPECT_NE(unwritable.output.find("cannot write /nonexistent/x.png"), std::string::npos);
}

}  // namespace
