#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "support/test_show_data.h"

namespace {

std::string captureTool() {
    const char* dir = std::getenv("QUILLASTRA_TEST_TOOLS");
    return std::string(dir != nullptr ? dir : ".") + "/tools/capture/quillastra-capture";
}

struct Outcome {
    int code;
    std::string errors;
};

Outcome capture(const std::string& arguments, const std::string& environment = "") {
    const std::string errors = ::testing::TempDir() + "capture.err";
    const std::string command = environment + " '" + captureTool() + "' --data '" + testShowData() +
                                "' " + arguments + " 2>'" + errors + "'";
    const int status = std::system(command.c_str());
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    return Outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string probe(const std::string& path, const std::string& entries) {
    const std::string out = ::testing::TempDir() + "probe.txt";
    const std::string command =
        "ffprobe -v error " + entries + " -of csv=p=0 '" + path + "' >'" + out + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return readBytes(out);
}

TEST(Capture, SameShowTimeGivesTheSameFrame) {
    ASSERT_FALSE(testShowData().empty());
    const std::string a = ::testing::TempDir() + "a.png";
    const std::string b = ::testing::TempDir() + "b.png";
    ASSERT_EQ(capture("--time 20.5 --size 160x90 --out " + a).code, 0);
    ASSERT_EQ(capture("--time 20.5 --size 160x90 --out " + b).code, 0);
    const std::string first = readBytes(a);
    EXPECT_GT(first.size(), 100u);
    EXPECT_EQ(first, readBytes(b));
    const std::string other = ::testing::TempDir() + "c.png";
    ASSERT_EQ(capture("--time 30 --size 160x90 --out " + other).code, 0);
    EXPECT_NE(first, readBytes(other));
}

TEST(Capture, ShortVideoHasItsFramesAndTheMusic) {
    const std::string video = ::testing::TempDir() + "short.mp4";
    const std::string stats = ::testing::TempDir() + "stats.csv";
    const Outcome run =
        capture("--video " + video + " --size 96x64 --fps 10 --from 0.2 --to 0.8 --stats " + stats);
    ASSERT_EQ(run.code, 0) << run.errors;
    EXPECT_NE(run.errors.find("frame 7/7"), std::string::npos) << run.errors;
    // Seven frames from 0.2 s to 0.8 s, and an audio stream beside them.
    EXPECT_EQ(probe(video, "-count_frames -select_streams v -show_entries stream=nb_read_frames"),
              "7\n");
    EXPECT_NE(probe(video, "-show_entries stream=codec_type").find("audio"), std::string::npos);
    std::istringstream lines(readBytes(stats));
    std::string line;
    int rows = 0;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
        ++rows;
    }
    EXPECT_EQ(rows, 7);
}

TEST(Capture, ClearErrors) {
    struct Case {
        std::string arguments;
        std::string environment;
        int code;
        std::string says;
    };
    const std::string dir = ::testing::TempDir();
    const Case cases[] = {
        {"--time soon --out " + dir + "x.png", "", 2, "--time takes seconds"},
        {"--time 1", "", 2, "usage"},
        {"--video " + dir + "x.mp4 --fps 0", "", 2, "--fps takes"},
        {"--time 1 --size 10x10 --out " + dir + "x.png", "", 2, "--size takes"},
        {"--time 1 --out /nonexistent/x.png", "", 1, "cannot write /nonexistent/x.png"},
        {"--video " + dir + "x.mp4", "PATH=/nonexistent", 1, "ffmpeg is not installed"},
    };
    for (const Case& c : cases) {
        const Outcome run = capture(c.arguments, c.environment);
        EXPECT_EQ(run.code, c.code) << c.arguments;
        EXPECT_NE(run.errors.find(c.says), std::string::npos) << c.arguments << ": " << run.errors;
    }
    // A data directory without the show's files: the show's own message.
    const std::string empty = dir + "empty";
    std::system(("mkdir -p '" + empty + "'").c_str());
    const std::string command = "'" + captureTool() + "' --data '" + empty + "' --time 1 --out " +
                                dir + "y.png 2>" + dir + "empty.err";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(readBytes(dir + "empty.err").find("Shape: textures//f.txt"), std::string::npos);
}

}  // namespace
