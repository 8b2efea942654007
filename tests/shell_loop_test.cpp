/*
 * Exercises the shell's window loop through a TestShell whose fake platform is scripted with
 * display modes, a dialog answer, a window-open result and a queue of events, and which records
 * swaps, named calls, message boxes, clipboard texts and process exit codes. Some tests drive a
 * whole run through runShell, which goes from the setup dialog through the window and demo start
 * into the loop. Others call single pieces: handleWindowEvent for one event, idlePass for one
 * frame, latchEscape for the closing latch. Tests that draw need a GL context (GlTest) and a
 * working directory holding the show's data. The number of events left in the fake's queue
 * afterwards shows how far the loop read.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/key_map.h"
#include "resources/setup_dialog_resource.h"
#include "shell/demo_seam.h"
#include "shell/main_loop.h"
#include "shell/window_events.h"
#include "support/gl_test.h"
#include "support/test_shell.h"
#include "support/test_show_data.h"

namespace {

// Only the kind and the key code vary in these tests; the two trailing fields stay zero.
WindowEvent key(WindowEventKind kind, int code) {
    return WindowEvent{kind, code, 0, 0};
}

const WindowEvent escapeDown = key(WindowEventKind::keyDown, virtualKeyEscape);

// "Run ... " at 1280 x 720 full screen, with or without music.
void runAt1280(TestShell& test, bool music) {
    // Only one mode is offered, so the dialog's default is 1280 x 720; it is also listed in
    // exactModes.
    test.fake.windows.modes = {{1280, 720}};
    test.fake.windows.exactModes = {{1280, 720}};
    // Looks up the music check box by control id and sets only that, leaving every other control
    // at its default before answering OK.
    test.fake.windows.dialogAnswer = [music](const DialogTemplate& dialog, DialogState& state) {
        state.checked[dialogControlIndex(dialog, controlMusic)] = music;
        return dialogOk;
    };
}

// The demo started on the working directory's data, without music, as the
// shell starts it once the window exists.
void startDemo(TestShell& test) {
    // These are the choices the dialog would have left, with a 200 x 200 view.
    test.settings.musicEnabled = false;
    test.settings.viewWidth = test.settings.viewHeight = 200;
    // The context must be current before initialiseDemo, since starting the demo creates GL
    // objects. ASSERT_TRUE in this void helper returns from the helper only, so callers go on even
    // if the start failed.
    makeContextCurrent(test.fake.platform.windows);
    ASSERT_TRUE(initialiseDemo(test.shell, test.demo));
}

// Frames are 16 ms apart from 12.0 s. latchEscape keeps the time of the first call that sees
// Escape held, so the later 99 calls leave finishTime at 12.0.
TEST(ShellLoop, EscapeHeldForManyFramesLatchesOnce) {
    Settings settings;
    settings.keys[virtualKeyEscape] = true;
    for (int frame = 0; frame < 100; ++frame) {
        latchEscape(settings, 12.0 + frame * 0.016);
    }
    EXPECT_TRUE(settings.closing.finished);
    EXPECT_DOUBLE_EQ(settings.closing.finishTime, 12.0);
    // Letting go does not undo it.
    settings.keys[virtualKeyEscape] = false;
    latchEscape(settings, 20.0);
    EXPECT_TRUE(settings.closing.finished);
    EXPECT_DOUBLE_EQ(settings.closing.finishTime, 12.0);
}

using ShellLoopGl = GlTest;

// Reads the pixel at (100, 100) and packs it as 0xRRGGBB, dropping alpha; the green clear below
// reads back as 0x00FF00.
unsigned centrePixel() {
    unsigned char rgba[4] = {0, 0, 0, 0};
    glReadPixels(100, 100, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return rgba[0] << 16 | rgba[1] << 8 | rgba[2];
}

TEST_F(ShellLoopGl, MinimisedNoFrameButStillSwapsAndLatches) {
    TestShell test;
    // The buffer is cleared to green, but the clear colour is then left at magenta, so any frame
    // that clears changes the centre pixel away from before.
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    const unsigned before = centrePixel();

    // While minimised, each idle pass still swaps and the closing latch still takes Escape, but no
    // frame is drawn.
    handleWindowEvent(test.shell, test.demo, WindowEvent{WindowEventKind::minimised, 0, 0, 0});
    EXPECT_FALSE(test.settings.active);
    handleWindowEvent(test.shell, test.demo, escapeDown);
    idlePass(test.shell, test.demo);
    idlePass(test.shell, test.demo);
    EXPECT_EQ(centrePixel(), before);  // no frame drawn
    // One swap for each of the two idle passes.
    EXPECT_EQ(test.fake.windows.swaps, 2);
    EXPECT_TRUE(test.settings.closing.finished);

    // Restoring sets active again, and the next idle pass draws a frame and makes the third swap.
    handleWindowEvent(test.shell, test.demo, WindowEvent{WindowEventKind::restored, 0, 0, 0});
    EXPECT_TRUE(test.settings.active);
    idlePass(test.shell, test.demo);
    EXPECT_NE(centrePixel(), before);
    EXPECT_EQ(test.fake.windows.swaps, 3);
}

TEST(ShellLoop, KeysGoIntoTheTableAndOthersAreIgnored) {
    TestShell test;
    // The A down and A up cancel out. Codes 300 and -1 fall outside the key table and the wheel
    // event is not a key, so only Escape stays set and nothing is captured.
    handleWindowEvent(test.shell, test.demo, key(WindowEventKind::keyDown, 'A'));
    handleWindowEvent(test.shell, test.demo, escapeDown);
    handleWindowEvent(test.shell, test.demo, key(WindowEventKind::keyUp, 'A'));
    handleWindowEvent(test.shell, test.demo,
                      key(WindowEventKind::keyDown, 300));  // outside the table
    handleWindowEvent(test.shell, test.demo, key(WindowEventKind::keyDown, -1));
    handleWindowEvent(test.shell, test.demo, WindowEvent{WindowEventKind::wheel, 0, 0, 0});
    Settings expected;
    expected.keys[virtualKeyEscape] = true;
    EXPECT_EQ(test.settings.keys, expected.keys);
    EXPECT_TRUE(test.settings.active);
    EXPECT_TRUE(test.captureLog.empty());
}

TEST(ShellLoop, KeyCodesAreVirtualKeys) {
    // SDL's codes for printable keys are their lower-case characters.
    struct Case {
        int sdlKey, virtualKey;
    };
    // Lower-case letters map to their upper-case virtual keys, digits and space to themselves, and
    // the backquote to 0, meaning no virtual key.
    const Case cases[] = {{27, 0x1B},   {'a', 'A'}, {'z', 'Z'},  {'m', 'M'},
                          {'0', '0'},   {'9', '9'}, {' ', 0x20}, {'\r', 0x0D},
                          {'\t', 0x09}, {'`', 0},   {'[', 0xDB}, {']', 0xDD}};
    for (const Case& c : cases) {
        EXPECT_EQ(virtualKeyFor(c.sdlKey), c.virtualKey) << c.sdlKey;
    }
}

TEST(ShellLoop, NoDisplayAndQuitEndBeforeAnyWindow) {
    // With no display, the run fails with one error box before the dialog is ever shown.
    TestShell noDisplay;
    noDisplay.fake.windows.displayOpens = false;
    EXPECT_EQ(runShell(noDisplay.shell, noDisplay.demo), kStartFailedExitCode);
    ASSERT_EQ(noDisplay.fake.messages.boxes.size(), 1u);
    EXPECT_EQ(noDisplay.fake.messages.boxes[0].caption, "ERROR");
    EXPECT_EQ(noDisplay.fake.messages.boxes[0].text, "Failed To Register The Window Class.");
    EXPECT_EQ(callCount(noDisplay.fake.windows, "runDialog"), 0);

    // Here no dialogAnswer is scripted. The run still ends with 0, both returned and passed to the
    // process, without opening a window.
    TestShell quit;
    quit.fake.windows.modes = {{1280, 720}};
    EXPECT_EQ(runShell(quit.shell, quit.demo), 0);
    EXPECT_EQ(quit.fake.process.codes, std::vector<int>{0});
    EXPECT_EQ(callCount(quit.fake.windows, "openWindow"), 0);
}

TEST(ShellLoop, FailedWindowNeverEntersTheLoop) {
    TestShell test;
    test.fake.windows.modes = {{1280, 720}};
    test.fake.windows.dialogAnswer = [](const DialogTemplate&, DialogState&) { return dialogOk; };
    test.fake.windows.exactModes = {{1280, 720}};
    // The window fails to open after an accepted dialog. The two queued empty events are still
    // there afterwards, which shows the loop never polled.
    test.fake.windows.openResult = WindowOpenResult::failed;
    test.fake.windows.events = {std::nullopt, std::nullopt};
    EXPECT_EQ(runShell(test.shell, test.demo), kStartFailedExitCode);
    EXPECT_EQ(test.fake.windows.swaps, 0);
    EXPECT_EQ(test.fake.windows.events.size(), 2u);
    ASSERT_EQ(test.fake.messages.boxes.size(), 1u);
    EXPECT_EQ(test.fake.messages.boxes[0].text, "Window Creation Error.");
}

TEST_F(ShellLoopGl, QueuedEventsAreDrainedBeforeEachFrameAndCloseEndsWithZero) {
    ScopedWorkingDirectory data(testShowData());
    TestShell test;
    test.fake.windows.modes = {{1280, 720}, {1024, 768}};
    // Three tabs and a space change the dialog's choices, and Enter closes it with the end id the
    // dialog recorded.
    test.fake.windows.dialogAnswer = [](const DialogTemplate& dialog, DialogState& state) {
        dialogKey(state, dialog, DialogKey::tab);
        dialogKey(state, dialog, DialogKey::tab);
        dialogKey(state, dialog, DialogKey::tab);
        dialogKey(state, dialog, DialogKey::space);  // windowed
        dialogKey(state, dialog, DialogKey::enter);
        return state.endId;
    };
    const WindowEvent minimised{WindowEventKind::minimised, 0, 0, 0};
    const WindowEvent restored{WindowEventKind::restored, 0, 0, 0};
    // Each nullopt means the queue is empty, so the loop runs one frame and swaps. Every other
    // entry is read as one event. The frames after the minimise and Escape swap without drawing,
    // and the close request ends the run.
    test.fake.windows.events = {key(WindowEventKind::keyDown, 'A'),
                                key(WindowEventKind::keyUp, 'A'),
                                std::nullopt,
                                minimised,
                                escapeDown,
                                std::nullopt,
                                std::nullopt,
                                restored,
                                std::nullopt,
                                WindowEvent{WindowEventKind::closeRequested, 0, 0, 0}};

    EXPECT_EQ(runShell(test.shell, test.demo), 0);

    // The dialog's choice: 1024 x 768 (the default, 1280 x 720, is first), windowed.
    ASSERT_EQ(test.fake.windows.windowRequests.size(), 1u);
    EXPECT_EQ(test.fake.windows.windowRequests[0].width, 1024);
    EXPECT_EQ(test.fake.windows.windowRequests[0].x, 50);
    // Keeps only event reads and swaps, dropping setup calls, so the loop's order can be compared
    // on its own.
    std::vector<std::string> loop;
    for (const std::string& call : test.fake.windows.calls) {
        if (call == "event" || call == "swap") {
            loop.push_back(call);
        }
    }
    // Traced from the queue: A down and A up, a frame, minimise and Escape, two frames, restore, a
    // frame, then the close request.
    const std::vector<std::string> expected{"event", "event", "swap",  "event", "event",
                                            "swap",  "swap",  "event", "swap",  "event"};
    EXPECT_EQ(loop, expected);
    EXPECT_TRUE(test.settings.closing.finished);
    EXPECT_EQ(callCount(test.fake.windows, "destroyWindow"), 1);
    // The window was windowed, so there is no desktop mode to restore. A close-box exit returns 0
    // without the shell ending the process itself.
    EXPECT_EQ(callCount(test.fake.windows, "restoreDesktopMode"), 0);
    EXPECT_TRUE(test.fake.process.codes.empty());
}

TEST_F(ShellLoopGl, ADemoThatCannotStartEndsTheProcessWithAFailureBeforeAnyFrame) {
    struct Case {
        // For the nothing case the box's text depends on which file is missed first, so only the
        // count of boxes is checked.
        const char* data;  // what the working directory holds
        const char* text;  // the box's text; null: the first missing file's, whichever
    };
    const Case cases[] = {
        {"nothing", nullptr},
        {"textures", "Problem initializing FMod. \nNo sound file."},
    };
    for (const Case& c : cases) {
        // Each case gets its own directory under the test temp directory. create_directories does
        // not fail if it is left from an earlier run.
        const std::filesystem::path dir = testing::TempDir() + "start_" + c.data;
        std::filesystem::create_directories(dir);
        if (std::string(c.data) == "textures") {
            // Overwriting lets a rerun copy into a directory that already holds the textures.
            std::filesystem::copy(testShowData() + "/textures", dir / "textures",
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        }
        ScopedWorkingDirectory data(dir.string());
        TestShell test;
        // Music is requested, so the textures-only directory gets as far as the sound start and
        // fails there.
        runAt1280(test, true);
        // The single empty event is never read, because the start fails before the loop.
        test.fake.windows.events = {std::nullopt};

        EXPECT_EQ(runShell(test.shell, test.demo), kStartFailedExitCode) << c.data;

        EXPECT_EQ(test.fake.process.codes, std::vector<int>{kStartFailedExitCode}) << c.data;
        ASSERT_EQ(test.fake.messages.boxes.size(), 1u) << c.data;
        if (c.text != nullptr) {
            EXPECT_EQ(test.fake.messages.boxes[0].caption, "Quillastra  ");
            EXPECT_EQ(test.fake.messages.boxes[0].text, c.text);
        }
        EXPECT_EQ(test.fake.windows.events.size(), 1u) << c.data;  // the loop never ran
        EXPECT_EQ(test.fake.windows.swaps, 0) << c.data;
    }
}

TEST_F(ShellLoopGl, TheFrameReportsTheEndAndTheShellEndsTheProcess) {
    ScopedWorkingDirectory data(testShowData());
    // Escape without music: the closing fade completes on the next frame, and
    // the shell closes everything and ends the process, once, before a swap.
    TestShell escaped;
    runAt1280(escaped, false);
    // Read Escape, then the first empty event runs a frame and swaps. At the second empty event
    // the fade completes, and the shell ends the process before swapping, so the close request
    // stays queued.
    escaped.fake.windows.events = {escapeDown, std::nullopt, std::nullopt,
                                   WindowEvent{WindowEventKind::closeRequested, 0, 0, 0}};
    EXPECT_EQ(runShell(escaped.shell, escaped.demo), 0);
    EXPECT_EQ(escaped.fake.process.codes, std::vector<int>{0});
    EXPECT_EQ(escaped.fake.windows.swaps, 1);
    EXPECT_EQ(escaped.fake.windows.events.size(), 1u);  // the close request never read
    EXPECT_EQ(escaped.fake.clipboard.texts, std::vector<std::string>{""});
    EXPECT_EQ(callCount(escaped.fake.windows, "destroyWindow"), 1);
    EXPECT_EQ(callCount(escaped.fake.windows, "restoreDesktopMode"), 1);
    EXPECT_EQ(escaped.demo.state.show, nullptr);

    // Past the end time the frame is drawn and reported, nothing released,
    // nothing swapped, and the process not yet ended.
    TestShell over;
    // In these tests 100000 counter ticks make 0.1 s of demo time, so 200000 moves the demo 0.2 s
    // on from 236.7.
    startDemo(over);
    over.demo.state.demo.demoTime = 236.7;
    over.fake.counter.value += 200000;
    // idlePass only reports showOver; releasing, swapping and ending the process are left to the
    // shell's loop.
    EXPECT_EQ(idlePass(over.shell, over.demo), FrameOutcome::showOver);
    EXPECT_EQ(over.fake.windows.swaps, 0);
    EXPECT_TRUE(over.fake.process.codes.empty());
    EXPECT_TRUE(over.fake.clipboard.texts.empty());
    EXPECT_EQ(callCount(over.fake.windows, "destroyWindow"), 0);
    EXPECT_NE(over.demo.state.show, nullptr);
}

TEST_F(ShellLoopGl, AnEscapeTapBetweenTwoFramesEndsTheShow) {
    ScopedWorkingDirectory data(testShowData());
    // Down and up before the loop next runs a frame, as a quick tap on a slow
    // machine: the closing latch still takes it; the rest of the key table
    // sees the key up again.
    TestShell tapped;
    runAt1280(tapped, false);
    // Escape goes down and up before any frame. The closing latch still takes it, while the key
    // table ends with Escape up.
    tapped.fake.windows.events = {escapeDown, key(WindowEventKind::keyUp, virtualKeyEscape),
                                  std::nullopt, std::nullopt,
                                  WindowEvent{WindowEventKind::closeRequested, 0, 0, 0}};
    EXPECT_EQ(runShell(tapped.shell, tapped.demo), 0);
    EXPECT_TRUE(tapped.settings.closing.finished);
    EXPECT_FALSE(tapped.settings.keys[virtualKeyEscape]);
    EXPECT_EQ(tapped.fake.process.codes, std::vector<int>{0});
    EXPECT_EQ(tapped.fake.windows.events.size(), 1u);  // ended by the fade, not the close box
}

TEST_F(ShellLoopGl, EachShellRunsItsOwnDemo) {
    ScopedWorkingDirectory data(testShowData());
    TestShell first;
    startDemo(first);
    // At 100000 ticks per 0.1 s, the two demos advance 0.5 s and 0.1 s on their own counters.
    first.fake.counter.value += 500000;
    ASSERT_EQ(idlePass(first.shell, first.demo), FrameOutcome::running);

    TestShell second;
    startDemo(second);
    second.fake.counter.value += 100000;
    ASSERT_EQ(idlePass(second.shell, second.demo), FrameOutcome::running);
    EXPECT_DOUBLE_EQ(second.demo.state.demo.demoTime, 0.1);
    EXPECT_DOUBLE_EQ(first.demo.state.demo.demoTime, 0.5);

    // Letting one go leaves the other running.
    releaseDemo(second.demo);
    first.fake.counter.value += 100000;
    EXPECT_EQ(idlePass(first.shell, first.demo), FrameOutcome::running);
    EXPECT_DOUBLE_EQ(first.demo.state.demo.demoTime, 0.6);
    EXPECT_GT(first.demo.state.show->clock.showTime, -3.0);
}

}  // namespace
