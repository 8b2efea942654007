#include "shell/program_main.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "demo/demo_start.h"
#include "platform/data_directory.h"
#include "shell/command_line.h"
#include "shell/main_loop.h"

#ifndef QUILLASTRA_VERSION
#define QUILLASTRA_VERSION "unknown"
#endif

int runProgram(const Variant& variant, Platform& platform, int argc, const char* const* argv) {
    CommandLine line;
    std::string error;
    if (!parseCommandLine(argc - 1, argv + 1, line, error)) {
        std::fprintf(stderr, "%s: %s\n%s", variant.programName, error.c_str(),
                     usageText(variant.programName).c_str());
        return 2;
    }
    if (line.help || line.version) {
        if (line.help) {
            std::fputs(usageText(variant.programName).c_str(), stdout);
        } else {
            std::printf("%s %s\n", variant.programName, QUILLASTRA_VERSION);
        }
        // An answer lost to a full disk or a closed pipe is a failure.
        return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : kStartFailedExitCode;
    }

    const DataLookup data =
        findDataDirectory(processDataSearch(line.dataDirectory), showDataFiles());
    if (data.directory.empty() || chdir(data.directory.c_str()) != 0) {
        const std::string text =
            data.directory.empty()
                ? "The show's data was not found: " + data.message
                : "The show's data directory cannot be entered: " + data.directory;
        showMessage(platform.messages, text.c_str(), "Quillastra", MessageIcon::exclamation);
        return kStartFailedExitCode;
    }

    Shell shell{.variant = variant, .platform = platform, .launch = line};
    // Outlives every way out: the process either ends inside runShell, at
    // once, or after the music has been closed.
    Demo demo;
    return runShell(shell, demo);
}
