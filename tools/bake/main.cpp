// quillastra-bake OUTDIR: writes the show's data (textures, shapes, soundtrack)
// deterministically under OUTDIR.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "steps.h"
#include "tool_command_line.h"

// Function-local static, so the list exists on first call whatever order other files' static
// initializers run in; main sorts and runs whatever it holds by then.
std::vector<BakeStep>& bakeSteps() {
    static std::vector<BakeStep> steps;
    return steps;
}

namespace {

constexpr ToolHelp kHelp = {
    "quillastra-bake",
    "Usage: quillastra-bake OUTDIR\n",
    "Writes the show's data under OUTDIR: every texture, the logo, the four\n"
    "outline-shape files and the soundtrack (textures/ and music/), the same\n"
    "bytes on every run. The show and the tools read the data from there.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "\n"
    "Exit status: 0 when the data is written, 1 when it cannot be, 2 for a bad\n"
    "command line.\n",
};

}  // namespace

int main(int argc, char** argv) {
    const char* outDirArgument = nullptr;
    // The first argument that is neither a standard option nor option-like becomes OUTDIR, and any
    // second such argument is refused.
    for (int i = 1; i < argc; ++i) {
        const StandardOption option = standardOption(argv[i]);
        // A standard option such as -h or --version ends the program at once, even when other
        // arguments come before or after it.
        if (option != StandardOption::none) {
            return answerStandardOption(kHelp, option);
        }
        if (looksLikeOption(argv[i])) {
            return refuseCommandLine(kHelp, std::string("unknown option '") + argv[i] + "'");
        }
        if (outDirArgument != nullptr) {
            return refuseCommandLine(kHelp,
                                     std::string("one argument too many: '") + argv[i] + "'");
        }
        outDirArgument = argv[i];
    }
    if (outDirArgument == nullptr) {
        return refuseCommandLine(kHelp, "the output directory is missing");
    }
    const std::string outDir = outDirArgument;
    std::error_code error;
    // The error_code overload reports failure instead of throwing, and a directory that already
    // exists is not an error.
    std::filesystem::create_directories(outDir, error);
    if (error) {
        std::fprintf(stderr, "quillastra-bake: cannot create %s: %s\n", outDir.c_str(),
                     error.message().c_str());
        return 1;
    }
    // Sorting by name makes the run order, and so the log, independent of the order in which steps
    // were added.
    std::sort(bakeSteps().begin(), bakeSteps().end(),
              [](const BakeStep& a, const BakeStep& b) { return std::strcmp(a.name, b.name) < 0; });
    for (const BakeStep& step : bakeSteps()) {
        const auto start = std::chrono::steady_clock::now();
        // The first failing step stops the bake with status 1; later steps do not run, and files
        // already written stay on disk.
        if (!step.run(outDir)) {
            std::fprintf(stderr, "quillastra-bake: %s failed\n", step.name);
            return 1;
        }
        // duration<double> with the default ratio holds seconds, so count() prints as seconds.
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::printf("baked %s in %.2f s\n", step.name, took.count());
    }
    return 0;
}
