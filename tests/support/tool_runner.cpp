/*
 * Runs shell command lines with their output streams sent to files in the test's TempDir and reads
 * those files back. The file names are fixed, so only one command may run at a time per process.
 */
#include "support/tool_runner.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

std::string toolPath(const char* relative) {
    const char* tools = std::getenv("QUILLASTRA_TEST_TOOLS");
    // relative begins with a slash and is appended as it is; with the variable unset, ".." is
    // used.
    return std::string(tools != nullptr ? tools : "..") + relative;
}

namespace {

std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ToolOutcome runTool(const std::string& command, bool keepStandardOutput) {
    const std::string kept = ::testing::TempDir() + "tool-output.txt";
    const std::string streams =
        keepStandardOutput ? " >'" + kept + "' 2>&1" : " >/dev/null 2>'" + kept + "'";
    const int status = std::system((command + streams).c_str());
    // A command ended by a signal reports -1.
    return ToolOutcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, readText(kept)};
}

ToolStreams runToolStreams(const std::string& command) {
    const std::string output = ::testing::TempDir() + "tool-stdout.txt";
    const std::string errors = ::testing::TempDir() + "tool-stderr.txt";
    const int status = std::system((command + " >'" + output + "' 2>'" + errors + "'").c_str());
    return ToolStreams{WIFEXITED(status) ? WEXITSTATUS(status) : -1, readText(output),
                       readText(errors)};
}
