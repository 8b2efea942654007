// quillastra-capture: renders the show with no display.
//   quillastra-capture --time T --out frame.png [--size WxH]
// Run it in the directory that holds the show's textures/ folder.
#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "assets/png_writer.h"
#include "assets/texture_loader.h"
#include "platform/headless_gl.h"
#include "show/show.h"
#include "show/show_clock.h"

namespace {

struct Options {
    double time = 0.0;
    bool haveTime = false;
    std::string out;
    int width = 1280;
    int height = 720;
};

bool parseSize(const char* text, int& width, int& height) {
    char tail = 0;
    return std::sscanf(text, "%dx%d%c", &width, &height, &tail) == 2 && width > 0 && height > 0 &&
           width <= 8192 && height <= 8192;
}

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (std::strcmp(arg, "--time") == 0 && value != nullptr) {
            char* end = nullptr;
            options.time = std::strtod(value, &end);
            if (end == value || *end != '\0') {
                std::fprintf(stderr, "quillastra-capture: --time takes seconds, not '%s'\n", value);
                return false;
            }
            options.haveTime = true;
        } else if (std::strcmp(arg, "--out") == 0 && value != nullptr) {
            options.out = value;
        } else if (std::strcmp(arg, "--size") == 0 && value != nullptr) {
            if (!parseSize(value, options.width, options.height)) {
                std::fprintf(stderr, "quillastra-capture: --size takes WxH, not '%s'\n", value);
                return false;
            }
        } else {
            std::fprintf(stderr, "quillastra-capture: unknown or incomplete argument '%s'\n", arg);
            return false;
        }
        ++i;
    }
    if (!options.haveTime || options.out.empty()) {
        std::fprintf(stderr, "usage: quillastra-capture --time T --out frame.png [--size WxH]\n");
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        return 2;
    }
    HeadlessGl gl;
    const char* error = nullptr;
    if (!openHeadlessGl(gl, options.width, options.height, 4, &error)) {
        std::fprintf(stderr, "quillastra-capture: no OpenGL without a display: %s\n", error);
        return 1;
    }
    glViewport(0, 0, options.width, options.height);
    auto context = std::make_unique<RenderContext>();
    context->viewWidth = options.width;
    context->viewHeight = options.height;
    auto show = std::make_unique<Show>();
    setLinearFilters();
    LoadFailure failure;
    if (!show->initialise(*context, failure)) {
        std::fprintf(stderr, "%s: %s\n", failure.caption.c_str(), failure.text.c_str());
        closeHeadlessGl(gl);
        return 1;
    }

    // The clock runs in fixed steps up to the asked time; only the last frame is drawn.
    constexpr double kStep = 1.0 / 60.0;
    while (show->showTime + warpFrameStep(show->showTime, kStep) < options.time) {
        show->stepPhase += 1.5 * kStep;
        show->showTime += warpFrameStep(show->showTime, kStep);
    }
    FrameRecord frame;
    double dt = (options.time - show->showTime) / warpFrameStep(show->showTime, 1.0);
    glEnable(GL_MULTISAMPLE);
    show->renderFrame(dt, *context, frame);

    std::vector<uint8_t> pixels(static_cast<size_t>(options.width) * options.height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, options.width, options.height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    closeHeadlessGl(gl);
    if (!writePng(options.out, pixels.data(), options.width, options.height, 3, true)) {
        std::fprintf(stderr, "quillastra-capture: cannot write %s\n", options.out.c_str());
        return 1;
    }
    return 0;
}
