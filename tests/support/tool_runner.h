#pragma once

#include <string>

// The path of a program of the build tree, `relative` to it (such as
// "/tools/inspect/quillastra-inspect"); the tree is QUILLASTRA_TEST_TOOLS.
std::string toolPath(const char* relative);

struct ToolOutcome {
    int code;            // the exit code; -1 when the command did not exit
    std::string output;  // what it wrote to the streams that were kept
};

// Runs a shell command line and keeps its standard error, and its standard
// output too when `keepStandardOutput`.
ToolOutcome runTool(const std::string& command, bool keepStandardOutput);

struct ToolStreams {
    int code;  // the exit code; -1 when the command did not exit
    std::string output;
    std::string errors;
};

// Runs a shell command line and keeps its standard output and standard
// error apart.
ToolStreams runToolStreams(const std::string& command);
