/*
 * Implements keyboard and press handling on a DialogState. Focus moves cyclically through enabled
 * tab stops. The combo selection moves within its items, held at either end. A press flips a
 * toggle, or sets endId to a push button's id, which ends the dialog. dialogKey routes each key to
 * these helpers by the kind of the focused control.
 */
#include "platform/dialog_template.h"

namespace {

bool isPushButton(DialogControlKind kind) {
    return kind == DialogControlKind::defaultPushButton || kind == DialogControlKind::pushButton;
}

bool canFocus(const DialogState& state, const DialogTemplate& dialog, int index) {
    return dialog.controls[index].tabStop && !state.disabled[index];
}

void moveFocus(DialogState& state, const DialogTemplate& dialog, int step) {
    const int count = dialog.controlCount;
    // With no focus, forward starts from -1 so index 0 is tried first, and backward starts from 0
    // so the last control is tried first.
    int index = state.focus < 0 ? (step > 0 ? -1 : 0) : state.focus;
    for (int tried = 0; tried < count; ++tried) {
        // The double modulo keeps the index non-negative, since % can be negative: with 5
        // controls, index 0 and step -1 give (-1 % 5 + 5) % 5 = 4. If no control can take the
        // focus after count tries, the focus stays as it was.
        index = ((index + step) % count + count) % count;
        if (canFocus(state, dialog, index)) {
            state.focus = index;
            return;
        }
    }
}

void moveSelection(DialogState& state, int step) {
    const int count = static_cast<int>(state.comboItems.size());
    if (count == 0) {
        return;
    }
    // With nothing selected, any arrow selects the first item. Otherwise the step is held at the
    // ends rather than wrapping, so Down on the last of 3 items stays at 2.
    int selection = state.comboSelection < 0 ? 0 : state.comboSelection + step;
    if (selection < 0) {
        selection = 0;
    }
    if (selection >= count) {
        selection = count - 1;
    }
    state.comboSelection = selection;
}

}  // namespace

int dialogControlIndex(const DialogTemplate& dialog, int id) {
    for (int i = 0; i < dialog.controlCount; ++i) {
        if (dialog.controls[i].id == id) {
            return i;
        }
    }
    return -1;
}

void focusDefaultControl(DialogState& state, const DialogTemplate& dialog) {
    state.focus = -1;
    for (int i = 0; i < dialog.controlCount; ++i) {
        // The default button takes the focus only when it is an enabled tab stop; otherwise the
        // search falls to the first focusable control.
        if (dialog.controls[i].kind == DialogControlKind::defaultPushButton &&
            canFocus(state, dialog, i)) {
            state.focus = i;
            return;
        }
    }
    // Starting from focus -1, this tries index 0 first. With no focusable control, the focus stays
    // -1.
    moveFocus(state, dialog, 1);
}

void pressDialogControl(DialogState& state, const DialogTemplate& dialog, int index) {
    // Out-of-range indexes are ignored, including the -1 that dialogControlIndex returns for an
    // unknown id, and so are disabled controls.
    if (index < 0 || index >= dialog.controlCount || state.disabled[index]) {
        return;
    }
    const DialogControl& control = dialog.controls[index];
    if (control.kind == DialogControlKind::toggleButton) {
        state.checked[index] = !state.checked[index];
    } else if (isPushButton(control.kind)) {
        state.endId = control.id;
    }
}

void dialogKey(DialogState& state, const DialogTemplate& dialog, DialogKey key) {
    switch (key) {
        case DialogKey::tab:
            moveFocus(state, dialog, 1);
            break;
        case DialogKey::shiftTab:
            moveFocus(state, dialog, -1);
            break;
        case DialogKey::space:
            // Space does nothing with no focus or on the combo box. On a group box the press
            // changes nothing, because only toggles and push buttons react to it.
            if (state.focus >= 0 &&
                dialog.controls[state.focus].kind != DialogControlKind::comboBox) {
                pressDialogControl(state, dialog, state.focus);
            }
            break;
        case DialogKey::enter:
            if (state.focus >= 0 && isPushButton(dialog.controls[state.focus].kind)) {
                pressDialogControl(state, dialog, state.focus);
            } else {
                // Enter on anything but a push button presses the first default push button in
                // template order. If that button is disabled, the press is ignored and the dialog
                // keeps running.
                for (int i = 0; i < dialog.controlCount; ++i) {
                    if (dialog.controls[i].kind == DialogControlKind::defaultPushButton) {
                        pressDialogControl(state, dialog, i);
                        break;
                    }
                }
            }
            break;
        case DialogKey::escape:
            // Sets endId directly instead of pressing a control, so Escape ends the dialog even
            // when no enabled cancel button exists.
            state.endId = dialogCancel;
            break;
        // The arrows act on the control with the focus: in the list they move
        // the selection; elsewhere they move the focus, as Tab does.
        case DialogKey::up:
        case DialogKey::left:
        case DialogKey::down:
        case DialogKey::right: {
            const int step = key == DialogKey::up || key == DialogKey::left ? -1 : 1;
            if (state.focus >= 0 &&
                dialog.controls[state.focus].kind == DialogControlKind::comboBox) {
                moveSelection(state, step);
            } else {
                moveFocus(state, dialog, step);
            }
            break;
        }
    }
}
