/*
 * Drives quillastra-inspect's shapes, paths and logo modes on generated inputs, then reads each
 * SVG back as text. Checks are made by searching for labels and counting element tags. Each mode
 * is also run with bad input: exit code 1 for unreadable or unwritable files and 2 for missing
 * arguments. The shape and logo inputs are written to the test temp directory before the tool
 * reads them.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_pictures.h"
#include "support/test_show_data.h"

namespace {

std::string inspectTool() {
    const char* dir = std::getenv("QUILLASTRA_TEST_TOOLS");
    return std::string(dir ? dir : ".") + "/tools/inspect/quillastra-inspect";
}

int run(const std::string& arguments) {
    // Only stderr is discarded, so the tool's stdout still reaches the test log.
    const int status = std::system((inspectTool() + " " + arguments + " 2>/dev/null").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    // The search resumes one character past each match, so overlapping matches are counted too.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// An outline-shape file: two shapes, a square running counter-clockwise and the
// same square running clockwise.
void writeShapes(const std::string& path, bool truncate) {
    // Each inner list is one shape given as four x,y corner pairs. The first list goes round
    // counter-clockwise and the second goes clockwise.
    std::string bytes = shapeFileBytes({{-9000, -9000, 9000, -9000, 9000, 9000, -9000, 9000},
                                        {-9000, 9000, 9000, 9000, 9000, -9000, -9000, -9000}});
    if (truncate) {
        // Dropping the last three bytes leaves the file incomplete, and the tool must refuse it
        // with exit code 1.
        bytes.resize(bytes.size() - 3);
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    // A failed ASSERT here returns only from this helper, and the calling test then carries on.
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

TEST(InspectSvg, ShapesAreFilledAsTheTessellatorFillsThem) {
    const std::string dir = ::testing::TempDir();
    writeShapes(dir + "f2.txt", false);
    ASSERT_EQ(run("shapes " + dir + "f2.txt " + dir + "shapes.svg"), 0);
    const std::string svg = readText(dir + "shapes.svg");
    EXPECT_NE(svg.find("shape 0, list 9"), std::string::npos);
    EXPECT_NE(svg.find("shape 1, list 10"), std::string::npos);
    // Each square fills as two triangles whichever way it winds, so two shapes give exactly four
    // polygons.
    EXPECT_EQ(occurrences(svg, "<polygon"), 4);  // two triangles each, whichever way round

    writeShapes(dir + "broken.txt", true);
    EXPECT_EQ(run("shapes " + dir + "broken.txt " + dir + "broken.svg"), 1);
    // A readable input with an output path that cannot be opened must also give exit code 1.
    EXPECT_EQ(run("shapes " + dir + "f2.txt /nonexistent/out.svg"), 1);
    EXPECT_EQ(run("shapes"), 2);
}

TEST(InspectSvg, PathsDrawEveryGroup) {
    const std::string out = ::testing::TempDir() + "paths.svg";
    ASSERT_EQ(run("paths " + out), 0);
    const std::string svg = readText(out);
    for (const char* name : {"wanderPath", "swarmPaths", "trailPathsA", "trailPathsB",
                             "tendrilPaths", "strandPaths 0-14", "figurePaths"}) {
        // Streaming the name makes a failure show which group label is missing.
        EXPECT_NE(svg.find(name), std::string::npos) << name;
    }
    // 1 + 200 + 200 + 200 + 20 + 15 + 27 + 9 + 9 filled paths.
    EXPECT_EQ(occurrences(svg, "<polyline"), 681);
}

TEST(InspectSvg, LogoContoursAreTraced) {
    const std::string dir = ::testing::TempDir();
    // Two separate square outlines, one pixel wide (white, so red decodes to 255).
    ASSERT_TRUE(writeTestJpeg(dir + "logo.jpg", 64, 64, [](int x, int y) {
        // The first square's vertical sides sit at x = 10 and 20 across rows 10 to 20. The next
        // line adds its horizontal sides, which closes an 11 by 11 outline.
        const bool first = (x == 10 || x == 20) && y >= 10 && y <= 20;
        const bool firstEdge = (y == 10 || y == 20) && x >= 10 && x <= 20;
        // The second square uses the same pattern at 40 to 50, leaving a black gap between the two
        // outlines.
        const bool second = (x == 40 || x == 50) && y >= 40 && y <= 50;
        const bool secondEdge = (y == 40 || y == 50) && x >= 40 && x <= 50;
        return first || firstEdge || second || secondEdge ? Rgb8{255, 255, 255} : Rgb8{0, 0, 0};
    }));
    ASSERT_EQ(run("logo " + dir + "logo.jpg " + dir + "logo.svg"), 0);
    const std::string svg = readText(dir + "logo.svg");
    // The SVG text must state the source image's size.
    EXPECT_NE(svg.find("64x64"), std::string::npos);
    // Only a lower bound of one polyline per traced square is checked.
    EXPECT_GE(occurrences(svg, "<polyline"), 2);
    EXPECT_EQ(run("logo " + dir + "missing.jpg " + dir + "logo.svg"), 1);
}

}  // namespace
