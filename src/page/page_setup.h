#pragma once

#include "shell/display_modes.h"
#include "shell/settings.h"

// The setup form of the page, by the desktop dialog's rules.

// The resolutions offered: the modes a display usually lists and the
// screen's own size, each once, those of sensible landscape proportions.
DisplayModeList pageDisplayModes(DisplaySize screen);

// What the form holds when "Run ... " is pressed.
struct PageChoices {
    int mode = -1;  // index into the offered list
    bool music = true;
    bool windowed = false;  // inside the page; unchecked: full screen
    bool force16x9 = false;
};

// Stores the choices as the dialog does: the options, then the sizes of the
// mode. False when the mode is not in the list (nothing to run at).
bool applyPageChoices(const PageChoices& choices, const DisplayModeList& modes, Settings& settings);
