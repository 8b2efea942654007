/*
 * Builds and labels the display modes offered for the show and turns a chosen mode into window and
 * drawing sizes. enumerateDisplayModes filters the system's modes through addDisplayMode.
 * defaultDisplayMode picks a starting index in that list. applyModeSize writes the sizes, reading
 * the settings' full-screen and 16:9 flags, which must be set before it runs.
 */
#include "shell/display_modes.h"

#include <cmath>
#include <cstdio>

namespace {

int indexOf(const DisplayModeList& list, int width, int height) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].width == width && list[i].height == height) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

bool acceptableDisplayMode(DisplaySize size) {
    if (size.width <= 0 || size.height <= 0) {
        return false;
    }
    const double w = size.width;
    const double h = size.height;
    // 1920 x 1080 passes (ratio about 1.78); 2560 x 1440 fails on its width, and portrait 768 x
    // 1024 fails the last test.
    return w / h <= 1.8 && h / w <= 1.8 && size.width <= 2047 && size.height <= 2047 &&
           size.height <= size.width;
}

void addDisplayMode(DisplayModeList& list, DisplaySize size) {
    if (indexOf(list, size.width, size.height) < 0 && acceptableDisplayMode(size)) {
        list.push_back(size);
    }
}

void enumerateDisplayModes(DisplayModeList& list, WindowSystem& windows) {
    list.clear();
    const int count = displayModeCount(windows);
    for (int i = 0; i < count; ++i) {
        addDisplayMode(list, displayMode(windows, i));
    }
    if (list.empty()) {
        const DisplaySize desktop = desktopSize(windows);
        // The desktop size skips the acceptability test, so this single entry may be portrait or
        // wider than 2047.
        if (desktop.width > 0 && desktop.height > 0) {
            list.push_back(desktop);
        }
    }
}

std::string displayModeLabel(DisplaySize size) {
    const double ratio = static_cast<double>(size.width) / static_cast<double>(size.height);
    const char* format = " %d x %d  (4:3)";
    // Only ratios within 0.01 of 16:10 or 16:9 get their own tag; 1280 x 1024 is labelled (4:3).
    if (std::fabs(ratio - 1.6) < 0.01) {
        format = " %d x %d  (16:10)";
    } else if (std::fabs(ratio - 1.7777777777777777) < 0.01) {
        format = " %d x %d  (16:9)";
    }
    char text[48];
    std::snprintf(text, sizeof(text), format, size.width, size.height);
    return text;
}

int defaultDisplayMode(const DisplayModeList& list) {
    if (list.empty()) {
        return -1;
    }
    int selection = indexOf(list, 1280, 720);
    // Index 0 also falls through, so 1280 x 720 listed first loses to 1024 x 768 when both are
    // present.
    if (selection <= 0) {
        selection = indexOf(list, 1024, 768);
    }
    return selection < 0 ? 0 : selection;
}

void applyModeSize(Settings& settings, int width, int height) {
    settings.windowWidth = width;
    settings.windowHeight = height;
    settings.viewWidth = width;
    settings.viewHeight = height;
    if (settings.force16x9) {
        // For 1280 x 1024 this gives int(720.0) = 720.
        settings.viewHeight = static_cast<int>(width * 0.5625);
        if (!settings.fullscreen) {
            settings.windowHeight = settings.viewHeight;
        }
    }
}
