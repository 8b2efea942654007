/*
 * Supplies the page's setup form with its resolution list and turns the submitted form into
 * Settings. pageDisplayModes feeds a fixed list plus the screen size through addDisplayMode.
 * applyPageChoices checks the chosen index against that same list before storing anything.
 */
#include "page/page_setup.h"

namespace {

// What display drivers commonly list, smallest first, with the two 16:9
// sizes a page shows comfortably.
constexpr DisplaySize kUsualModes[] = {
    {640, 360},  {640, 480},   {800, 600},   {960, 540},   {1024, 768},  {1152, 864},  {1280, 720},
    {1280, 768}, {1280, 800},  {1280, 960},  {1280, 1024}, {1360, 768},  {1366, 768},  {1440, 900},
    {1600, 900}, {1600, 1200}, {1680, 1050}, {1920, 1080}, {1920, 1200}, {2560, 1440}, {2560, 1600},
};

}  // namespace

DisplayModeList pageDisplayModes(DisplaySize screen) {
    DisplayModeList modes;
    for (const DisplaySize& mode : kUsualModes) {
        addDisplayMode(modes, mode);
    }
    addDisplayMode(modes, screen);
    return modes;
}

bool applyPageChoices(const PageChoices& choices, const DisplayModeList& modes,
                      Settings& settings) {
    // A mode of -1, the form's default when nothing is chosen, or an index past the list returns
    // false and leaves the settings untouched.
    if (choices.mode < 0 || choices.mode >= static_cast<int>(modes.size())) {
        return false;
    }
    settings.musicEnabled = choices.music;
    settings.fullscreen = !choices.windowed;
    settings.force16x9 = choices.force16x9;
    const DisplaySize mode = modes[choices.mode];
    applyModeSize(settings, mode.width, mode.height);
    return true;
}
