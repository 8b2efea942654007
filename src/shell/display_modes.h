#pragma once

#include <string>
#include <vector>

#include "platform/window_system.h"
#include "shell/settings.h"

// The offered resolutions: distinct landscape sizes of sensible proportions,
// in the order the system lists them.
using DisplayModeList = std::vector<DisplaySize>;

bool acceptableDisplayMode(DisplaySize size);

// Appends one system mode: skipped when already listed or not acceptable.
void addDisplayMode(DisplayModeList& list, DisplaySize size);

// Fills the list from display 0's modes; when none is acceptable the list
// offers the desktop size alone.
void enumerateDisplayModes(DisplayModeList& list, WindowSystem& windows);

// " 1280 x 720  (16:9)", " 1440 x 900  (16:10)", every other ratio "(4:3)".
std::string displayModeLabel(DisplaySize size);

// 1280 x 720 if listed; if that gives index 0 (absent, or first), 1024 x 768
// if listed; otherwise 0. -1 for an empty list.
int defaultDisplayMode(const DisplayModeList& list);

// Window and drawing sizes for a w x h mode. "Force 16:9" draws w x
// int(w * 0.5625); windowed, the window takes that height too, while full
// screen keeps the w x h mode.
void applyModeSize(Settings& settings, int width, int height);
