#pragma once

#include "platform/dialog_template.h"
#include "platform/window_system.h"
#include "shell/display_modes.h"
#include "shell/settings.h"

// The dialog as it opens: "Music" checked, "Windowed" and "Force 16:9" not,
// every mode listed with its label and the default one selected. With no
// mode at all "Run ... " is disabled.
void initialiseSetupDialog(DialogState& state, const DisplayModeList& modes);

// What "Run ... " stores: the options, then the sizes of the selected mode.
void applySetupChoices(const DialogState& state, const DisplayModeList& modes, Settings& settings);

// Window and drawing sizes for a w x h mode. "Force 16:9" draws w x
// int(w * 0.5625); windowed, the window takes that height too, while full
// screen keeps the w x h mode.
void applyModeSize(Settings& settings, int width, int height);

// Shows the dialog for `modes`. "Run ... " stores the choices in `settings`
// and returns true; "Quit", Escape and the close box return false, and the
// process ends with code 0.
bool runSetupDialog(WindowSystem& windows, const DisplayModeList& modes, Settings& settings);
