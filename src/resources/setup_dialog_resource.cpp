#include "resources/setup_dialog_resource.h"

namespace {

// In tab order; positions and sizes in dialog units.
constexpr DialogControl setupControls[] = {
    {dialogOk, DialogControlKind::defaultPushButton, "Run ... ", 17, 61, 109, 21, true},
    {dialogCancel, DialogControlKind::pushButton, "Quit", 135, 61, 24, 21, true},
    {controlMusic, DialogControlKind::toggleButton, "Music", 18, 37, 42, 15, true},
    {controlWindowed, DialogControlKind::toggleButton, "Windowed", 68, 37, 42, 15, true},
    {controlForce16x9, DialogControlKind::toggleButton, "Force 16:9", 117, 37, 42, 15, true},
    // The height is the drop-down list's; the closed box is one line high.
    {controlResolution, DialogControlKind::comboBox, "", 16, 12, 144, 108, true},
    {-1, DialogControlKind::groupBox, "Resolution", 2, 3, 174, 28, false},
    {-1, DialogControlKind::groupBox, "", 2, 29, 174, 26, false},
    {-1, DialogControlKind::groupBox, "", 2, 53, 174, 34, false},
};

constexpr DialogTemplate setupDialog = {
    "           Quillastra by TRN - 2008 ",
    179,
    88,
    "Arial",
    10,
    setupControls,
    static_cast<int>(sizeof(setupControls) / sizeof(setupControls[0])),
};

}  // namespace

const DialogTemplate& setupDialogResource() {
    return setupDialog;
}
