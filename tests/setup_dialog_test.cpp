/*
 * Tests the setup dialog's logic without a window. initialiseSetupDialog fills a DialogState from
 * a list of display modes. dialogKey then moves the focus, toggles boxes and changes the selection
 * against the dialog resource, and applySetupChoices turns the final state into Settings. Controls
 * are reached through their index in the resource, looked up by id. The last test runs
 * runSetupDialog through a test shell whose fake dialog answers with a scripted function.
 */
#include <gtest/gtest.h>

#include "resources/setup_dialog_resource.h"
#include "shell/setup_dialog.h"
#include "support/test_shell.h"

namespace {

// The control's position in the resource, which is how checked and focus refer to controls.
int indexOf(int id) {
    return dialogControlIndex(setupDialogResource(), id);
}

// Keys are sent one at a time in order, each acting on the state the previous one left.
void press(DialogState& state, std::initializer_list<DialogKey> keys) {
    for (DialogKey key : keys) {
        dialogKey(state, setupDialogResource(), key);
    }
}

TEST(SetupDialog, OpensWithMusicOnAndTheDefaultModeSelected) {
    const DisplayModeList modes{{800, 600}, {1024, 768}, {1280, 720}, {1920, 1080}};
    DialogState state;
    initialiseSetupDialog(state, modes);
    EXPECT_TRUE(state.checked[indexOf(controlMusic)]);
    EXPECT_FALSE(state.checked[indexOf(controlWindowed)]);
    EXPECT_FALSE(state.checked[indexOf(controlForce16x9)]);
    // Each label is a leading space, then width x height, then its ratio, 4:3 or 16:9.
    const std::vector<std::string> labels{" 800 x 600  (4:3)", " 1024 x 768  (4:3)",
                                          " 1280 x 720  (16:9)", " 1920 x 1080  (16:9)"};
    EXPECT_EQ(state.comboItems, labels);
    // Index 2 is 1280 x 720, which is selected before any key is pressed.
    EXPECT_EQ(state.comboSelection, 2);
    EXPECT_EQ(state.focus, indexOf(dialogOk));
    EXPECT_EQ(state.endId, 0);
}

TEST(SetupDialog, ForceSixteenByNineSizes) {
    struct Case {
        int width, height;
        bool windowed, force;
        int windowWidth, windowHeight, viewWidth, viewHeight;
    };
    // Forcing 16:9 sets the view height to width × 9 / 16 with the fraction dropped: 1024 gives
    // 576, and 1366 gives 768.375, so 768. When windowed, the window takes that height too; in
    // fullscreen it keeps the mode's height.
    const Case cases[] = {
        {1024, 768, true, true, 1024, 576, 1024, 576},
        {1024, 768, false, true, 1024, 768, 1024, 576},
        {1366, 768, false, true, 1366, 768, 1366, 768},  // 768.375 drops its fraction
        {1366, 768, true, true, 1366, 768, 1366, 768},
        {1280, 1024, true, true, 1280, 720, 1280, 720},
        {1280, 1024, false, false, 1280, 1024, 1280, 1024},
        {1280, 1024, true, false, 1280, 1024, 1280, 1024},
    };
    for (const Case& c : cases) {
        const DisplayModeList modes{{c.width, c.height}};
        DialogState state;
        initialiseSetupDialog(state, modes);
        state.checked[indexOf(controlWindowed)] = c.windowed;
        state.checked[indexOf(controlForce16x9)] = c.force;
        Settings settings;
        applySetupChoices(state, modes, settings);
        // fullscreen is the negation of the windowed box.
        EXPECT_EQ(settings.fullscreen, !c.windowed);
        EXPECT_EQ(settings.force16x9, c.force);
        EXPECT_EQ(settings.windowWidth, c.windowWidth) << c.width << " x " << c.height;
        EXPECT_EQ(settings.windowHeight, c.windowHeight) << c.width << " x " << c.height;
        EXPECT_EQ(settings.viewWidth, c.viewWidth) << c.width << " x " << c.height;
        EXPECT_EQ(settings.viewHeight, c.viewHeight) << c.width << " x " << c.height;
    }
}

TEST(SetupDialog, KeyboardWorksAsADialogDoes) {
    const DisplayModeList modes{{800, 600}, {1024, 768}, {1280, 720}};
    DialogState state;
    initialiseSetupDialog(state, modes);
    // Tab order is the resource's: Run, Quit, Music, Windowed, Force 16:9, the list.
    press(state, {DialogKey::tab, DialogKey::tab, DialogKey::tab});
    EXPECT_EQ(state.focus, indexOf(controlWindowed));
    // Space toggles the focused box: Windowed goes on, Force 16:9 goes on, and then two steps back
    // Music goes from on to off.
    press(state, {DialogKey::space, DialogKey::tab, DialogKey::space, DialogKey::shiftTab,
                  DialogKey::shiftTab, DialogKey::space});
    EXPECT_FALSE(state.checked[indexOf(controlMusic)]);
    EXPECT_TRUE(state.checked[indexOf(controlWindowed)]);
    EXPECT_TRUE(state.checked[indexOf(controlForce16x9)]);
    // Away from the list the arrows move the focus and leave the selection.
    EXPECT_EQ(state.focus, indexOf(controlMusic));
    // From Music, down and right each move one control forward in tab order, reaching Force 16:9
    // through Windowed.
    press(state, {DialogKey::down, DialogKey::right});
    EXPECT_EQ(state.focus, indexOf(controlForce16x9));
    press(state, {DialogKey::up});
    EXPECT_EQ(state.focus, indexOf(controlWindowed));
    press(state, {DialogKey::right, DialogKey::left, DialogKey::down});
    EXPECT_EQ(state.focus, indexOf(controlForce16x9));
    EXPECT_EQ(state.comboSelection, 2);  // the default mode, untouched
    // In the list they move the selection and stop at the ends.
    press(state, {DialogKey::tab});
    EXPECT_EQ(state.focus, indexOf(controlResolution));
    // Selection 2 is the last of three modes, so both keys stop there.
    press(state, {DialogKey::down, DialogKey::right});
    EXPECT_EQ(state.comboSelection, 2);
    // Up, left, up goes from 2 to 1 to 0, and the last up stays at 0.
    press(state, {DialogKey::up, DialogKey::left, DialogKey::up});
    EXPECT_EQ(state.comboSelection, 0);
    // Down moves the selection back to 1, which is 1024 x 768 and is used by the settings below;
    // focus stays in the list.
    press(state, {DialogKey::down});
    EXPECT_EQ(state.focus, indexOf(controlResolution));
    // Tab wraps from the list back to "Run ... "; Shift+Tab wraps the other way.
    press(state, {DialogKey::tab});
    EXPECT_EQ(state.focus, indexOf(dialogOk));
    press(state, {DialogKey::shiftTab});
    EXPECT_EQ(state.focus, indexOf(controlResolution));
    // Enter on anything but a push button presses the default one.
    press(state, {DialogKey::enter});
    EXPECT_EQ(state.endId, dialogOk);

    Settings settings;
    applySetupChoices(state, modes, settings);
    EXPECT_FALSE(settings.musicEnabled);
    EXPECT_FALSE(settings.fullscreen);
    EXPECT_TRUE(settings.force16x9);
    // Windowed with 16:9 forced turns the 1024 x 768 mode into a 1024 x 576 window.
    EXPECT_EQ(settings.windowWidth, 1024);
    EXPECT_EQ(settings.windowHeight, 576);
}

TEST(SetupDialog, QuitEndsTheDialogFromEveryWay) {
    // Each way starts from a fresh state with focus on Run: Escape, or one Tab onto Quit followed
    // by Enter or Space.
    const std::initializer_list<DialogKey> ways[] = {
        {DialogKey::escape},
        {DialogKey::tab, DialogKey::enter},  // Enter on "Quit" presses "Quit"
        {DialogKey::tab, DialogKey::space},
    };
    for (const auto& keys : ways) {
        DialogState state;
        initialiseSetupDialog(state, {{1280, 720}});
        press(state, keys);
        EXPECT_EQ(state.endId, dialogCancel);
    }
}

TEST(SetupDialog, WithoutModesOnlyQuitIsOffered) {
    DialogState state;
    // With no modes, the selection is -1 and focus starts on Quit instead of Run.
    initialiseSetupDialog(state, {});
    EXPECT_EQ(state.comboSelection, -1);
    EXPECT_EQ(state.focus, indexOf(dialogCancel));
    // Neither pressing Run directly nor Enter on Music, which presses the default button, ends the
    // dialog while there is no mode.
    pressDialogControl(state, setupDialogResource(), indexOf(dialogOk));
    press(state, {DialogKey::tab, DialogKey::enter});
    EXPECT_EQ(state.endId, 0);
    press(state, {DialogKey::shiftTab, DialogKey::shiftTab});  // "Run ... " is skipped
    EXPECT_EQ(state.focus, indexOf(controlResolution));
    press(state, {DialogKey::down, DialogKey::up});  // an empty list has nothing to select
    EXPECT_EQ(state.comboSelection, -1);
    EXPECT_EQ(state.focus, indexOf(controlResolution));
    press(state, {DialogKey::escape});
    EXPECT_EQ(state.endId, dialogCancel);
}

TEST(SetupDialog, QuitReturnsFalseAndRunStoresTheChoices) {
    // Quit: the fake dialog answers Cancel without touching the state.
    TestShell quit;
    quit.displayModes = {{1280, 720}};
    quit.fake.windows.dialogAnswer = [](const DialogTemplate&, DialogState&) {
        return dialogCancel;
    };
    EXPECT_FALSE(runSetupDialog(quit.shell.platform.windows, quit.displayModes, quit.settings));
    EXPECT_TRUE(quit.fake.process.codes.empty());  // the shell ends the process

    TestShell run;
    run.displayModes = {{1024, 768}, {1280, 720}};
    // Run: the answer function drives the dialog through dialogKey as a user would and returns
    // whatever endId that leaves.
    run.fake.windows.dialogAnswer = [](const DialogTemplate& dialog, DialogState& state) {
        EXPECT_STREQ(dialog.caption, "           Quillastra by TRN - 2008 ");
        dialogKey(state, dialog, DialogKey::shiftTab);  // from "Run ... " back to the list
        // Moves the selection up from the default 1280 x 720 to 1024 x 768.
        dialogKey(state, dialog, DialogKey::up);
        dialogKey(state, dialog, DialogKey::enter);
        return state.endId;
    };
    EXPECT_TRUE(runSetupDialog(run.shell.platform.windows, run.displayModes, run.settings));
    EXPECT_TRUE(run.fake.process.codes.empty());
    // No box was touched, so the defaults hold: fullscreen with music on, and with 16:9 not forced
    // the view keeps the mode's 768 height.
    EXPECT_TRUE(run.settings.fullscreen);
    EXPECT_TRUE(run.settings.musicEnabled);
    EXPECT_EQ(run.settings.windowWidth, 1024);
    EXPECT_EQ(run.settings.viewHeight, 768);
}

}  // namespace
