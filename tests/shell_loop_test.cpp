#include <GL/gl.h>
#include <gtest/gtest.h>

#include "platform/key_map.h"
#include "shell/window_events.h"
#include "support/gl_test.h"
#include "support/test_shell.h"
#include "support/test_show_data.h"

namespace {

WindowEvent key(WindowEventKind kind, int code) {
    return WindowEvent{kind, code, 0, 0};
}

const WindowEvent escapeDown = key(WindowEventKind::keyDown, virtualKeyEscape);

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

unsigned centrePixel() {
    unsigned char rgba[4] = {0, 0, 0, 0};
    glReadPixels(100, 100, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return rgba[0] << 16 | rgba[1] << 8 | rgba[2];
}

TEST_F(ShellLoopGl, MinimisedNoFrameButStillSwapsAndLatches) {
    TestShell test;
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    const unsigned before = centrePixel();

    handleWindowEvent(test.shell, WindowEvent{WindowEventKind::minimised, 0, 0, 0});
    EXPECT_FALSE(test.settings.active);
    handleWindowEvent(test.shell, escapeDown);
    idlePass(test.shell);
    idlePass(test.shell);
    EXPECT_EQ(centrePixel(), before);  // no frame drawn
    EXPECT_EQ(test.fake.windows.swaps, 2);
    EXPECT_TRUE(test.settings.closing.finished);

    handleWindowEvent(test.shell, WindowEvent{WindowEventKind::restored, 0, 0, 0});
    EXPECT_TRUE(test.settings.active);
    idlePass(test.shell);
    EXPECT_NE(centrePixel(), before);
    EXPECT_EQ(test.fake.windows.swaps, 3);
}

TEST(ShellLoop, KeysGoIntoTheTableAndOthersAreIgnored) {
    TestShell test;
    handleWindowEvent(test.shell, key(WindowEventKind::keyDown, 'A'));
    handleWindowEvent(test.shell, escapeDown);
    handleWindowEvent(test.shell, key(WindowEventKind::keyUp, 'A'));
    handleWindowEvent(test.shell, key(WindowEventKind::keyDown, 300));  // outside the table
    handleWindowEvent(test.shell, key(WindowEventKind::keyDown, -1));
    handleWindowEvent(test.shell, WindowEvent{WindowEventKind::wheel, 0, 0, 0});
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
    const Case cases[] = {{27, 0x1B},   {'a', 'A'}, {'z', 'Z'},  {'m', 'M'},
                          {'0', '0'},   {'9', '9'}, {' ', 0x20}, {'\r', 0x0D},
                          {'\t', 0x09}, {'`', 0},   {'[', 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(virtualKeyFor(c.sdlKey), c.virtualKey) << c.sdlKey;
    }
}

TEST(ShellLoop, NoDisplayAndQuitEndBeforeAnyWindow) {
    TestShell noDisplay;
    noDisplay.fake.windows.displayOpens = false;
    EXPECT_EQ(runShell(noDisplay.shell), 0);
    ASSERT_EQ(noDisplay.fake.messages.boxes.size(), 1u);
    EXPECT_EQ(noDisplay.fake.messages.boxes[0].caption, "ERROR");
    EXPECT_EQ(noDisplay.fake.messages.boxes[0].text, "Failed To Register The Window Class.");
    EXPECT_EQ(callCount(noDisplay.fake.windows, "runDialog"), 0);

    TestShell quit;
    quit.fake.windows.modes = {{1280, 720}};
    EXPECT_EQ(runShell(quit.shell), 0);
    EXPECT_EQ(quit.fake.process.codes, std::vector<int>{0});
    EXPECT_EQ(callCount(quit.fake.windows, "openWindow"), 0);
}

TEST(ShellLoop, FailedWindowNeverEntersTheLoop) {
    TestShell test;
    test.fake.windows.modes = {{1280, 720}};
    test.fake.windows.dialogAnswer = [](const DialogTemplate&, DialogState&) { return dialogOk; };
    test.fake.windows.exactModes = {{1280, 720}};
    test.fake.windows.openResult = WindowOpenResult::failed;
    test.fake.windows.events = {std::nullopt, std::nullopt};
    EXPECT_EQ(runShell(test.shell), 0);
    EXPECT_EQ(test.fake.windows.swaps, 0);
    EXPECT_EQ(test.fake.windows.events.size(), 2u);
    ASSERT_EQ(test.fake.messages.boxes.size(), 1u);
    EXPECT_EQ(test.fake.messages.boxes[0].text, "Window Creation Error.");
}

TEST_F(ShellLoopGl, QueuedEventsAreDrainedBeforeEachFrameAndCloseEndsWithZero) {
    ScopedWorkingDirectory data(testShowData());
    TestShell test;
    test.fake.windows.modes = {{1280, 720}, {1024, 768}};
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

    EXPECT_EQ(runShell(test.shell), 0);

    // The dialog's choice: 1024 x 768 (the default, 1280 x 720, is first), windowed.
    ASSERT_EQ(test.fake.windows.windowRequests.size(), 1u);
    EXPECT_EQ(test.fake.windows.windowRequests[0].width, 1024);
    EXPECT_EQ(test.fake.windows.windowRequests[0].x, 50);
    std::vector<std::string> loop;
    for (const std::string& call : test.fake.windows.calls) {
        if (call == "event" || call == "swap") {
            loop.push_back(call);
        }
    }
    const std::vector<std::string> expected{"event", "event", "swap",  "event", "event",
                                            "swap",  "swap",  "event", "swap",  "event"};
    EXPECT_EQ(loop, expected);
    EXPECT_TRUE(test.settings.closing.finished);
    EXPECT_EQ(callCount(test.fake.windows, "destroyWindow"), 1);
    EXPECT_EQ(callCount(test.fake.windows, "restoreDesktopMode"), 0);
    EXPECT_TRUE(test.fake.process.codes.empty());
}

}  // namespace
