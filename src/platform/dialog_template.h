#pragma once

#include <array>
#include <string>
#include <vector>

// A dialog described as data, in dialog units, and the state of its controls.
// The dialog manager (keyboard and mouse behaviour) works on this state; the
// window that draws it is in the window system.

constexpr int dialogOk = 1;      // the default push button's id
constexpr int dialogCancel = 2;  // also Escape and the close box

enum class DialogControlKind { defaultPushButton, pushButton, toggleButton, comboBox, groupBox };

struct DialogControl {
    int id = -1;
    DialogControlKind kind = DialogControlKind::groupBox;
    const char* text = "";
    int x = 0;  // dialog units
    int y = 0;
    int width = 0;
    int height = 0;
    bool tabStop = false;
};

constexpr int maxDialogControls = 16;

struct DialogTemplate {
    const char* caption = "";
    int width = 0;  // dialog units
    int height = 0;
    const char* fontName = "";
    int fontPoints = 0;
    const DialogControl* controls = nullptr;
    int controlCount = 0;
};

struct DialogState {
    std::array<bool, maxDialogControls> checked{};   // toggle buttons, by control index
    std::array<bool, maxDialogControls> disabled{};  // neither focused nor pressed
    std::vector<std::string> comboItems;             // the one combo box's entries
    int comboSelection = -1;                         // -1: nothing selected
    int focus = -1;                                  // control index with the keyboard focus
    int endId = 0;                                   // 0 while the dialog runs
};

enum class DialogKey { tab, shiftTab, space, enter, escape, up, down, left, right };

// Index of the control with this id, or -1.
int dialogControlIndex(const DialogTemplate& dialog, int id);

// Puts the focus on the default push button (the first enabled tab stop if none).
void focusDefaultControl(DialogState& state, const DialogTemplate& dialog);

// A click or a key press on a control: toggles flip, push buttons end the dialog.
void pressDialogControl(DialogState& state, const DialogTemplate& dialog, int index);

// The keyboard as a dialog handles it: Tab and Shift+Tab through the tab stops
// in template order, Space toggles or presses the focused control, Enter
// presses the focused push button or else the default one, Escape cancels, the
// arrow keys move the combo box's selection.
void dialogKey(DialogState& state, const DialogTemplate& dialog, DialogKey key);
