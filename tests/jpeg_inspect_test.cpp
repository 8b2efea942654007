// quillastra-inspect jpeg: PPM/PGM equal to djpeg's, and its failure message.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/jpeg_support.h"

namespace {

using namespace jpeg_test;

// The tools directory comes from QUILLASTRA_TEST_TOOLS, and falls back to the current directory
// when that variable is unset.
std::string inspectTool() {
    const char* dir = std::getenv("QUILLASTRA_TEST_TOOLS");
    return std::string(dir != nullptr ? dir : ".") + "/tools/inspect/quillastra-inspect";
}

int run(const std::string& command) {
    const int status = std::system(command.c_str());
    // std::system returns a wait status, so a normal exit gives its exit code, while a signal or a
    // shell that cannot start gives -1, which never matches an expected 0 or 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(InspectJpeg, WritesTheSamePnmAsDjpeg) {
    for (const bool grey : {false, true}) {
        // Each pass encodes a 23x11 picture with cjpeg as a progressive JPEG, in colour first and
        // then in grey.
        const Bytes jpeg = runCjpeg(syntheticPnm(23, 11, grey), "-progressive");
        const std::string in = tempPath("inspect.jpg");
        const std::string out = tempPath("inspect.pnm");
        const std::string ref = tempPath("inspect_ref.pnm");
        writeFile(in, jpeg);
        ASSERT_EQ(run(inspectTool() + " jpeg " + in + " " + out), 0);
        ASSERT_EQ(run("djpeg -dct int -nosmooth -outfile " + ref + " " + in), 0);
        const Bytes ours = readFile(out);
        // Byte 1 is the PNM magic digit: '5' for a PGM grey image and '6' for a PPM colour one.
        EXPECT_EQ(ours[1], grey ? '5' : '6');
        EXPECT_TRUE(ours == readFile(ref));
        for (const std::string& path : {in, out, ref}) {
            std::remove(path.c_str());
        }
    }
}

TEST(InspectJpeg, ReportsTheErrorCodeAndExits2) {
    const std::string in = tempPath("inspect_bad.jpg");
    const std::string err = tempPath("inspect_bad.txt");
    writeFile(in, Bytes(100, 0x42));
    // Stderr goes to a file so that the whole message, newline included, can be compared exactly.
    EXPECT_EQ(run(inspectTool() + " jpeg " + in + " " + tempPath("x.pnm") + " 2>" + err), 2);
    const Bytes message = readFile(err);
    EXPECT_EQ(std::string(message.begin(), message.end()), "jpeg: error -217\n");
    std::remove(in.c_str());
    std::remove(err.c_str());
}

}  // namespace
