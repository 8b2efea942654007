#include "support/tool_runner.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

std::string toolPath(const char* relative) {
    const char* tools = std::getenv("QUILLASTRA_TEST_TOOLS");
    return std::string(tools != nullptr ? tools : "..") + relative;
}

ToolOutcome runTool(const std::string& command, bool keepStandardOutput) {
    const std::string kept = ::testing::TempDir() + "tool-output.txt";
    const std::string streams =
        keepStandardOutput ? " >'" + kept + "' 2>&1" : " >/dev/null 2>'" + kept + "'";
    const int status = std::system((command + streams).c_str());
    std::ifstream in(kept);
    std::stringstream text;
    text << in.rdbuf();
    return ToolOutcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}
