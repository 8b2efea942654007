// The command-line habits all the programs share: --help on standard output
// with exit 0, --version, usage on standard error with exit 2 for a wrong
// argument, and an argument that looks like an option never taken for a
// file or directory name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/tool_runner.h"

namespace {

struct Program {
    const char* name;
    const char* path;  // in the build tree
};

// Other tests pick programs by index into this array (0 for quillastra up to 4 for
// quillastra-inspect), so new entries belong at the end; index 5 exists only when
// QUILLASTRA_LAYER_CAPTURE is set, as does the case that uses it.
const Program kPrograms[] = {
    {"quillastra", "/quillastra"},
    {"quillastra-single-sample", "/quillastra-single-sample"},
    {"quillastra-bake", "/tools/bake/quillastra-bake"},
    {"quillastra-capture", "/tools/capture/quillastra-capture"},
    {"quillastra-inspect", "/tools/inspect/quillastra-inspect"},
#if QUILLASTRA_LAYER_CAPTURE
    {"quillastra-layer-capture", "/tools/layer_capture/quillastra-layer-capture"},
#endif
};

// An empty directory of its own for the programs to run in, so that a file
// they make from an argument shows.
std::string emptyDirectory(const char* name) {
    // The program name is part of the directory name, so each program gets its own directory.
    // remove_all runs first so that a leftover from an earlier run cannot make the later is_empty
    // checks fail.
    const std::string dir = ::testing::TempDir() + "command-lines-" + name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The shell line changes into dir and then runs the tool. dir and the tool path are wrapped in
// single quotes, so they must hold none themselves. arguments stay unquoted, so the shell splits
// them into words. Standard input comes from /dev/null, so a program that reads it sees end of
// file at once.
ToolStreams run(const Program& program, const std::string& arguments, const std::string& dir) {
    return runToolStreams("cd '" + dir + "' && '" + toolPath(program.path) + "' " + arguments +
                          " </dev/null");
}

// compare takes at most start.size() characters from position 0, so a text shorter than start
// compares unequal and gives false, while an empty start gives true.
bool startsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

TEST(CommandLines, HelpVersionAndUnknownOptionsAlike) {
    for (const Program& program : kPrograms) {
        SCOPED_TRACE(program.name);
        const std::string dir = emptyDirectory(program.name);
        // For example "Usage: quillastra-bake". The help must begin with it, and a refusal must
        // contain it somewhere in its errors.
        const std::string usage = std::string("Usage: ") + program.name;
        for (const char* help : {"--help", "-h"}) {
            const ToolStreams answer = run(program, help, dir);
            EXPECT_EQ(answer.code, 0) << help;
            EXPECT_TRUE(startsWith(answer.output, usage)) << help << ": " << answer.output;
            EXPECT_NE(answer.output.find("--version"), std::string::npos);
            EXPECT_EQ(answer.errors, "");
        }
        const ToolStreams version = run(program, "--version", dir);
        EXPECT_EQ(version.code, 0);
        // The whole output must match exactly, for example "quillastra-bake 1.0.0\n", with nothing
        // before it or after it.
        EXPECT_EQ(version.output, std::string(program.name) + " 1.0.0\n");
        EXPECT_EQ(version.errors, "");
        // Neither a long nor a short unknown option may be accepted. The errors must quote the
        // word in single quotes, as in '-q', and must also carry the usage line.
        for (const char* wrong : {"--frobnicate", "-q"}) {
            const ToolStreams refused = run(program, wrong, dir);
            EXPECT_EQ(refused.code, 2) << wrong;
            EXPECT_EQ(refused.output, "") << wrong;
            EXPECT_NE(refused.errors.find(std::string("'") + wrong + "'"), std::string::npos)
                << wrong << ": " << refused.errors;
            EXPECT_NE(refused.errors.find(usage), std::string::npos) << refused.errors;
        }
        // A full disk or a closed pipe makes the help a failure, not a success.
        const ToolStreams full =
            runToolStreams("sh -c \"'" + toolPath(program.path) + "' --help >/dev/full\"");
        // Writes to /dev/full fail for lack of space, so a nonzero code shows that the program
        // checks its writes to standard output. This run does not change into dir.
        EXPECT_NE(full.code, 0);
        // None of the runs above may have left a file in the program's directory.
        EXPECT_TRUE(std::filesystem::is_empty(dir));
    }
}

TEST(CommandLines, OptionLikeArgumentsAreNeverFileNames) {
    struct Case {
        const Program& program;
        std::string arguments;
        const char* says;
    };
    // Each case pairs arguments with a fragment that the errors must contain. An option that takes
    // a value refuses a next word beginning with '-', in either "--data -x" or "--data=-x" form,
    // rather than using it as a name. For example "--out --size 320x180" reports '--size'.
    const Case cases[] = {
        {kPrograms[0], "--data --windowed", "--data needs a directory, not '--windowed'"},
        {kPrograms[1], "--data=-x", "--data needs a directory, not '-x'"},
        {kPrograms[2], "--help-me", "unknown option '--help-me'"},
        {kPrograms[2], "out --size", "unknown option '--size'"},
        {kPrograms[3], "--time 3 --out --size 320x180", "--out takes a file name, not '--size'"},
        {kPrograms[3], "--video --help", "--video takes a file name, not '--help'"},
        {kPrograms[3], "--profile -p.csv", "--profile takes a file name, not '-p.csv'"},
        {kPrograms[3], "--time 3 --out x.png --data -d", "--data takes a file name, not '-d'"},
        {kPrograms[4], "jpeg in.jpg -out.pnm", "unknown option '-out.pnm'"},
        {kPrograms[4], "paths --out.svg", "unknown option '--out.svg'"},
        {kPrograms[4], "timeline data -t.png", "'-t.png'"},
        {kPrograms[4], "--paths x.svg", "unknown option '--paths'"},
#if QUILLASTRA_LAYER_CAPTURE
        {kPrograms[5], "--out --data 10", "--out takes a directory name, not '--data'"},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program.name) + " " + c.arguments);
        // Every case reuses the one name "option-like", and emptyDirectory wipes the directory
        // again before each run, so one case's output cannot reach the next.
        const std::string dir = emptyDirectory("option-like");
        const ToolStreams refused = run(c.program, c.arguments, dir);
        EXPECT_EQ(refused.code, 2);
        EXPECT_NE(refused.errors.find(c.says), std::string::npos) << refused.errors;
        EXPECT_TRUE(std::filesystem::is_empty(dir)) << "something was written";
    }
}

TEST(CommandLines, EveryInspectCommandHasItsOwnHelp) {
    // Index 4 of kPrograms is quillastra-inspect.
    const Program& inspect = kPrograms[4];
    const std::string dir = emptyDirectory("inspect-help");
    const ToolStreams overview = run(inspect, "--help", dir);
    ASSERT_EQ(overview.code, 0);
    // The commands are the lines of the overview's "Commands:" list.
    std::vector<std::string> commands;
    // "Commands:\n" is 10 characters long, so list + 10 is where the first entry's line begins.
    const size_t list = overview.output.find("Commands:\n");
    ASSERT_NE(list, std::string::npos);
    // Entries are lines that begin with two spaces and whose third character is not '-', so an
    // indented option line such as "  --help" ends the list. Each name runs from at + 2 to the
    // next space or newline.
    for (size_t at = list + 10;
         overview.output.compare(at, 2, "  ") == 0 && overview.output[at + 2] != '-';) {
        const size_t end = overview.output.find_first_of(" \n", at + 2);
        commands.push_back(overview.output.substr(at + 2, end - at - 2));
        // Each entry spans two lines, so at skips past the entry's own newline and the newline of
        // the following line, landing on the next entry.
        at = overview.output.find('\n', overview.output.find('\n', at) + 1) + 1;
    }
    // The list was read: the first command and the one with options are in it.
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.front(), "contact");
    EXPECT_EQ(commands.back(), "timeline");
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        const ToolStreams help = run(inspect, command + " --help", dir);
        EXPECT_EQ(help.code, 0);
        EXPECT_TRUE(startsWith(help.output, "Usage: quillastra-inspect " + command + " "))
            << help.output;
        EXPECT_EQ(help.errors, "");
        // The three forms are an unknown option, the command with no arguments at all, and four
        // stray words. Each must exit with 2 and show that command's own usage, so every command
        // needs at least one argument and takes fewer than four.
        for (const char* wrong : {" --frobnicate", "", " a b c d"}) {
            const ToolStreams refused = run(inspect, command + wrong, dir);
            EXPECT_EQ(refused.code, 2) << wrong;
            EXPECT_NE(refused.errors.find("Usage: quillastra-inspect " + command),
                      std::string::npos)
                << wrong << ": " << refused.errors;
        }
    }
    // All the runs shared one directory, and none of them wrote into it.
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

}  // namespace
