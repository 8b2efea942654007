// quillastra-inspect: looks inside the show's data with the show's own code.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "commands.h"

std::vector<InspectCommand>& inspectCommands() {
    static std::vector<InspectCommand> commands;
    return commands;
}

namespace {

int usage() {
    std::fprintf(stderr, "usage: quillastra-inspect COMMAND ARGS...\ncommands:\n");
    for (const InspectCommand& c : inspectCommands()) {
        std::fprintf(stderr, "  %-8s %-28s %s\n", c.name, c.usage, c.summary);
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::sort(inspectCommands().begin(), inspectCommands().end(),
              [](const InspectCommand& a, const InspectCommand& b) {
                  return std::strcmp(a.name, b.name) < 0;
              });
    if (argc < 2) {
        return usage();
    }
    for (const InspectCommand& c : inspectCommands()) {
        if (std::strcmp(argv[1], c.name) == 0) {
            const int code = c.run(argc - 2, argv + 2);
            // What the commands print is part of their result too.
            if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
                std::fprintf(stderr, "quillastra-inspect: cannot write standard output\n");
                return code != 0 ? code : 1;
            }
            return code;
        }
    }
    std::fprintf(stderr, "quillastra-inspect: unknown command '%s'\n", argv[1]);
    return usage();
}
