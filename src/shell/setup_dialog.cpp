/*
 * Fills the setup dialog's state from the display modes, runs the dialog, and on "Run" copies its
 * check boxes and selected mode into Settings. initialiseSetupDialog has to come before runDialog,
 * and applySetupChoices stores the options before the sizes so that applyModeSize sees the new
 * force16x9 and fullscreen flags.
 */
#include "shell/setup_dialog.h"

#include "resources/setup_dialog_resource.h"

namespace {

// A control missing from the resource (index -1) reads as unchecked.
bool isChecked(const DialogState& state, int id) {
    const int index = dialogControlIndex(setupDialogResource(), id);
    return index >= 0 && state.checked[index];
}

}  // namespace

void initialiseSetupDialog(DialogState& state, const DisplayModeList& modes) {
    const DialogTemplate& dialog = setupDialogResource();
    // Resetting first means no check, disabled control or item from an earlier opening survives.
    state = DialogState{};
    state.checked[dialogControlIndex(dialog, controlMusic)] = true;
    for (const DisplaySize& mode : modes) {
        state.comboItems.push_back(displayModeLabel(mode));
    }
    state.comboSelection = defaultDisplayMode(modes);
    // Without a mode there is nothing to run at; only "Quit" is left.
    state.disabled[dialogControlIndex(dialog, dialogOk)] = modes.empty();
    focusDefaultControl(state, dialog);
}

void applyModeSize(Settings& settings, int width, int height) {
    settings.windowWidth = width;
    settings.windowHeight = height;
    settings.viewWidth = width;
    settings.viewHeight = height;
    if (settings.force16x9) {
        // 0.5625 is 9/16 and the cast truncates: a 1366-wide mode gives int(768.375) = 768.
        settings.viewHeight = static_cast<int>(width * 0.5625);
        if (!settings.fullscreen) {
            settings.windowHeight = settings.viewHeight;
        }
    }
}

void applySetupChoices(const DialogState& state, const DisplayModeList& modes, Settings& settings) {
    settings.musicEnabled = isChecked(state, controlMusic);
    settings.fullscreen = !isChecked(state, controlWindowed);
    settings.force16x9 = isChecked(state, controlForce16x9);
    // An out-of-range selection keeps the earlier sizes, while the three options still change.
    if (state.comboSelection < 0 || state.comboSelection >= static_cast<int>(modes.size())) {
        return;
    }
    const DisplaySize mode = modes[state.comboSelection];
    applyModeSize(settings, mode.width, mode.height);
}

bool runSetupDialog(WindowSystem& windows, const DisplayModeList& modes, Settings& settings) {
    DialogState state;
    initialiseSetupDialog(state, modes);
    const int result = runDialog(windows, setupDialogResource(), state);
    if (result == dialogOk) {
        applySetupChoices(state, modes, settings);
        return true;
    }
    // "Quit", Escape, the close box, or a dialog that could not be shown.
    return false;
}
