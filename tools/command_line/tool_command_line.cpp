/*
 * Shared command-line helpers: sort an argument into help, version or neither, answer those on
 * standard output, and refuse a bad command line on standard error with kBadCommandLine.
 */
#include "tool_command_line.h"

#include <cstdio>
#include <cstring>

#ifndef QUILLASTRA_VERSION
// Used when the build defines no version.
#define QUILLASTRA_VERSION "unknown"
#endif

StandardOption standardOption(const char* argument) {
    if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0) {
        return StandardOption::help;
    }
    if (std::strcmp(argument, "--version") == 0) {
        return StandardOption::version;
    }
    return StandardOption::none;
}

// An empty argument reads its terminating '\0' and is not an option; a lone "-" is.
bool looksLikeOption(const char* argument) {
    return argument[0] == '-';
}

const char* toolVersion() {
    return QUILLASTRA_VERSION;
}

int answerStandardOption(const ToolHelp& help, StandardOption option) {
    if (option == StandardOption::version) {
        std::printf("%s %s\n", help.program, toolVersion());
    } else {
        std::printf("%s%s", help.usage, help.details);
    }
    // A help text lost to a full disk or a closed pipe is a failure.
    return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1;
}

int refuseCommandLine(const ToolHelp& help, const std::string& why) {
    // For example "prog: why", then the usage lines, then "Try 'prog --help' for more
    // information."
    std::fprintf(stderr, "%s: %s\n%sTry '%s --help' for more information.\n", help.program,
                 why.c_str(), help.usage, help.program);
    return kBadCommandLine;
}
