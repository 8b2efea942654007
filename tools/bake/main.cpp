// quillastra-bake OUTDIR: writes the show's data (textures, shapes, soundtrack)
// deterministically under OUTDIR.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "steps.h"

std::vector<BakeStep>& bakeSteps() {
    static std::vector<BakeStep> steps;
    return steps;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillastra-bake OUTDIR\n");
        return 2;
    }
    const std::string outDir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    if (error) {
        std::fprintf(stderr, "quillastra-bake: cannot create %s: %s\n", outDir.c_str(),
                     error.message().c_str());
        return 1;
    }
    std::sort(bakeSteps().begin(), bakeSteps().end(),
              [](const BakeStep& a, const BakeStep& b) { return std::strcmp(a.name, b.name) < 0; });
    for (const BakeStep& step : bakeSteps()) {
        const auto start = std::chrono::steady_clock::now();
        if (!step.run(outDir)) {
            std::fprintf(stderr, "quillastra-bake: %s failed\n", step.name);
            return 1;
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::printf("baked %s in %.2f s\n", step.name, took.count());
    }
    return 0;
}
