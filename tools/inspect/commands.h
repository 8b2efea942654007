#pragma once

#include <cstdio>
#include <vector>

// One subcommand of quillastra-inspect: `quillastra-inspect NAME ARGS...`.
// run receives the arguments after NAME and returns the process exit code.
// A command whose usage names no option is run only with as many arguments
// as its usage has words.
struct InspectCommand {
    const char* name;
    const char* usage;  // its arguments, for the help text
    const char* summary;
    int (*run)(int argc, char** argv);
};

std::vector<InspectCommand>& inspectCommands();

// Each inspect_<name>.cpp registers its command with a static instance:
//   static const InspectRegistration registration{{"jpeg", "IN OUT", "...", runJpeg}};
struct InspectRegistration {
    explicit InspectRegistration(const InspectCommand& command) {
        inspectCommands().push_back(command);
    }
};

// The exit code of a command's last write: 0 when `written`, otherwise the
// failure code after "WHO: cannot write PATH" on standard error.
inline int writeOutcome(bool written, const char* who, const char* path, int failure = 1) {
    if (!written) {
        std::fprintf(stderr, "%s: cannot write %s\n", who, path);
        return failure;
    }
    return 0;
}
