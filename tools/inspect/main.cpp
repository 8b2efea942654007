// quillastra-inspect: looks inside the show's data with the show's own code.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "commands.h"
#include "tool_command_line.h"

// A function-local static is built on first call, so code running during other files' static
// initialisation can reach it whatever their order.
std::vector<InspectCommand>& inspectCommands() {
    static std::vector<InspectCommand> commands;
    return commands;
}

namespace {

constexpr const char* kUsage =
    "Usage: quillastra-inspect COMMAND ARGUMENT...\n"
    "  or:  quillastra-inspect COMMAND --help\n";

// The whole help: the commands are listed from their registrations.
std::string helpDetails() {
    std::string text =
        "Looks inside the show's data with the show's own code: pictures, shapes,\n"
        "the logo's contours, the show's paths, the music and the whole show on\n"
        "one sheet. Each command writes a picture (PNG, SVG or PNM) and says\n"
        "what it found.\n"
        "\n"
        "Commands:\n";
    // One entry per command, in the name order main sorted them into before building this text:
    // name and usage on one line, the summary indented beneath.
    for (const InspectCommand& c : inspectCommands()) {
        text += std::string("  ") + c.name + " " + c.usage + "\n      " + c.summary + "\n";
    }
    text +=
        "\n"
        "  -h, --help     print this help and exit\n"
        "      --version  print the version and exit\n"
        "\n"
        "Exit status: 0 when the picture is written, 1 or 2 when the input cannot\n"
        "be read or the output written, 2 for a bad command line.\n";
    return text;
}

// A command whose usage names no option takes none: an argument of it that
// looks like one is refused rather than taken for a file name.
bool takesOptions(const InspectCommand& command) {
    // A "--" anywhere in the usage counts, so the timeline usage, with its --every, lets that
    // command parse its own options.
    return std::strstr(command.usage, "--") != nullptr;
}

// The arguments a command without options takes: the words of its usage.
int argumentCount(const InspectCommand& command) {
    int words = 0;
    for (const char* at = command.usage; *at != '\0'; ++at) {
        // Counts the starts of words, meaning a non-space at the very beginning or right after a
        // space, so "FILE OUT.svg" gives 2.
        words += *at != ' ' && (at == command.usage || at[-1] == ' ');
    }
    return words;
}

// argc and argv cover only the words after the command name.
int runCommand(const InspectCommand& command, int argc, char** argv) {
    const std::string usage =
        std::string("Usage: quillastra-inspect ") + command.name + " " + command.usage + "\n";
    const std::string program = std::string("quillastra-inspect ") + command.name;
    const std::string details = std::string(command.summary) + "\n";
    const ToolHelp help{program.c_str(), usage.c_str(), details.c_str()};
    // --help or --version is answered where it first appears, unless an option-like word refused
    // for a command without options comes before it.
    for (int i = 0; i < argc; ++i) {
        const StandardOption option = standardOption(argv[i]);
        if (option != StandardOption::none) {
            return answerStandardOption(help, option);
        }
        if (looksLikeOption(argv[i]) && !takesOptions(command)) {
            return refuseCommandLine(help, std::string("unknown option '") + argv[i] + "'");
        }
    }
    // Commands with options check their own counts in their own parsers. Every other command must
    // get exactly as many arguments as its usage has words.
    if (!takesOptions(command) && argc != argumentCount(command)) {
        return refuseCommandLine(
            help, "takes " + std::to_string(argumentCount(command)) +
                      (argumentCount(command) == 1 ? " argument" : " arguments") + ", not " +
                      std::to_string(argc));
    }
    const int code = command.run(argc, argv);
    // What the commands print is part of their result too.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::fprintf(stderr, "quillastra-inspect: cannot write standard output\n");
        // A failed write to standard output turns success into 1 but keeps a command's own failure
        // code.
        return code != 0 ? code : 1;
    }
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    // Sorted before the help is built, so the help listing and the lookup below both run in name
    // order.
    std::sort(inspectCommands().begin(), inspectCommands().end(),
              [](const InspectCommand& a, const InspectCommand& b) {
                  return std::strcmp(a.name, b.name) < 0;
              });
    const std::string details = helpDetails();
    const ToolHelp help{"quillastra-inspect", kUsage, details.c_str()};
    if (argc < 2) {
        return refuseCommandLine(help, "no command given");
    }
    // Only argv[1] is tested here. After a command name, --help and --version reach runCommand and
    // get that command's own help.
    const StandardOption option = standardOption(argv[1]);
    if (option != StandardOption::none) {
        return answerStandardOption(help, option);
    }
    for (const InspectCommand& c : inspectCommands()) {
        if (std::strcmp(argv[1], c.name) == 0) {
            return runCommand(c, argc - 2, argv + 2);
        }
    }
    // An unmatched word is called an option or a command depending on how it looks.
    return refuseCommandLine(
        help, std::string(looksLikeOption(argv[1]) ? "unknown option '" : "unknown command '") +
                  argv[1] + "'");
}
