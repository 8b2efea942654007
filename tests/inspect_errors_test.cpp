// quillastra-inspect on outputs that cannot be written and on bad input:
// each case ends with its message and a non-zero exit, never a success.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_show_data.h"

namespace {

struct Outcome {
    int code;
    std::string errors;
};

// Standard output goes to /dev/null before the arguments, so a redirection inside the arguments
// such as ">/dev/full" comes later and takes over. Standard error goes to inspect.err and is read
// back. The tool directory falls back to "." when QUILLASTRA_TEST_TOOLS is unset.
Outcome inspect(const std::string& arguments) {
    const char* dir = std::getenv("QUILLASTRA_TEST_TOOLS");
    const std::string errors = ::testing::TempDir() + "inspect.err";
    const std::string command = "'" + std::string(dir != nullptr ? dir : ".") +
                                "/tools/inspect/quillastra-inspect' >/dev/null " + arguments +
                                " 2>'" + errors + "'";
    const int status = std::system(command.c_str());
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    return Outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

struct Case {
    std::string arguments;
    int code;
    std::string says;
};

// For each case the exit code must match, and the expected text only needs to appear somewhere in
// standard error.
void runCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const Outcome run = inspect(c.arguments);
        EXPECT_EQ(run.code, c.code) << c.arguments << ": " << run.errors;
        EXPECT_NE(run.errors.find(c.says), std::string::npos) << c.arguments << ": " << run.errors;
    }
}

// Every write to /dev/full fails. Each command must report the failure, and the jpeg command is
// expected to exit with 2 where the others exit with 1.
TEST(InspectErrors, EveryOutputToAFullDiskFails) {
    const std::string data = testShowData();
    ASSERT_FALSE(data.empty());
    // The opening quote is closed after each file name, so data paths with spaces, like the music
    // file's, reach the tool as one argument.
    const std::string textures = "'" + data + "/textures/";
    runCases({
        {"contact '" + data + "' /dev/full", 1, "quillastra-inspect: cannot write /dev/full"},
        {"effects /dev/full", 1, "quillastra-inspect: cannot write /dev/full"},
        {"music '" + data + "/music/Brevanul - Ready Osterlin.mp3' /dev/full", 1,
         "quillastra-inspect music: cannot write /dev/full"},
        {"shapes " + textures + "f.txt' /dev/full", 1, "shapes: cannot write /dev/full"},
        {"paths /dev/full", 1, "paths: cannot write /dev/full"},
        {"logo " + textures + "trnr.jpg' /dev/full", 1, "logo: cannot write /dev/full"},
        {"jpeg " + textures + "paper.jpg' /dev/full", 2, "jpeg: cannot write /dev/full"},
        {"timeline '" + data + "' /dev/full --to 0 --size 32x18", 1,
         "quillastra-inspect: cannot write /dev/full"},
        // What a command prints is checked as well as what it writes.
        {"logo " + textures + "trnr.jpg' " + ::testing::TempDir() + "logo.svg >/dev/full", 1,
         "quillastra-inspect: cannot write standard output"},
    });
}

TEST(InspectErrors, BadArgumentsAndDataSayWhy) {
    const std::string dir = ::testing::TempDir();
    std::string nanDepth = testShapeFileBytes(1);
    const double nan = std::nan("");
    // Overwrites the 8 bytes at offset 20 of a one-shape file with NaN, which the expected message
    // reports as polygon 0's depth.
    nanDepth.replace(20, sizeof nan, reinterpret_cast<const char*>(&nan), sizeof nan);
    writeBytes(dir + "nan.txt", nanDepth);
    std::string tooMany = testShapeFileBytes(1);
    const int32_t points = 8193;
    // Writes 8193 into the 4 bytes at offset 16 and grows the file by 4 bytes for each point past
    // 6. The expected error is then the 8192-point limit.
    tooMany.replace(16, sizeof points, reinterpret_cast<const char*>(&points), sizeof points);
    tooMany.resize(tooMany.size() + 4 * (8193 - 6));
    writeBytes(dir + "many.txt", tooMany);
    // Plain text under an .mp3 name serves as bad input for both the music and jpeg commands.
    writeBytes(dir + "text.mp3", "not MPEG audio\n");
    // The leading space makes the output path a separate argument when appended.
    const std::string svg = " " + dir + "out.svg";
    runCases({
        {"", 2, "Usage: quillastra-inspect COMMAND"},
        {"pictures x", 2, "unknown command 'pictures'"},
        {"shapes " + dir + "nan.txt", 2,
         "shapes: takes 2 arguments, not 1\nUsage: quillastra-inspect shapes FILE OUT.svg"},
        {"shapes " + dir + "nan.txt" + svg, 1,
         "shapes: " + dir +
             "nan.txt is not an outline-shape file the show can load: shape 0, "
             "polygon 0: depth nan is not a number within +-100000"},
        {"shapes " + dir + "many.txt" + svg, 1, "8193 points, more than 8192"},
        {"shapes " + dir + "missing.txt" + svg, 1, "cannot open: No such file or directory"},
        {"music " + dir + "text.mp3" + svg, 1, "is not a readable MP3 stream"},
        {"jpeg " + dir + "text.mp3" + svg, 2, "jpeg: error -217"},
    });
    // Refused before anything is drawn: no empty picture is left behind.
    EXPECT_FALSE(std::filesystem::exists(dir + "out.svg"));
}

}  // namespace
