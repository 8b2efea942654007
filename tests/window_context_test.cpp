/*
 * Drives window creation, release and viewport setup against a TestShell whose fake window system
 * records calls and whose fake message layer records boxes. A failing creation step shows one
 * ERROR box with that step's own text, releases the context and window once each, and never shows
 * the window. A refused full-screen mode answered no ends start-up before any window opens.
 * Successful creation places the window, picks the sample count and sets the cursor state, and
 * release undoes the mode and cursor changes. Release problems are reported without stopping the
 * release, and the viewport treats a zero height as one.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "shell/graphics_state.h"
#include "shell/window_context.h"
#include "support/gl_test.h"
#include "support/test_shell.h"

namespace {

// Pairs the expected box text with a lambda that makes exactly one creation step fail on the fake.
struct Failure {
    const char* text;
    std::function<void(FakeWindowSystem&)> arrange;
};

TEST(WindowContext, EachFailingStepHasItsOwnTextAndReleasesEverything) {
    const Failure failures[] = {
        {"Window Creation Error.",
         [](FakeWindowSystem& w) { w.openResult = WindowOpenResult::failed; }},
        {"Can't Create A GL Device Context.",
         [](FakeWindowSystem& w) { w.openResult = WindowOpenResult::noGlLibrary; }},
        {"Can't Find A Suitable PixelFormat.",
         [](FakeWindowSystem& w) { w.openResult = WindowOpenResult::noVisual; }},
        {"Can't Set The PixelFormat.",
         [](FakeWindowSystem& w) { w.openResult = WindowOpenResult::noMultisampleVisual; }},
        {"Can't Create A GL Rendering Context.",
         [](FakeWindowSystem& w) { w.contextCreates = false; }},
        {"Can't Activate The GL Rendering Context.",
         [](FakeWindowSystem& w) { w.contextActivates = false; }},
        // The multisample extension must be there by its whole name.
        {"Can't Set The PixelFormat.",
         [](FakeWindowSystem& w) { w.extensions = "GL_ARB_multisample_x WGL_ARB_multisample"; }},
    };
    // Two cases share "Can't Set The PixelFormat.": a missing multisample visual, and an extension
    // list that only has names sharing the multisample extension's prefix.
    for (const Failure& failure : failures) {
        // A fresh TestShell each time makes the box list and call counts start from zero.
        TestShell test;
        failure.arrange(test.fake.windows);
        EXPECT_FALSE(createWindowAndContext(test.shell, showWindowTitle, 1280, 720, false));
        ASSERT_EQ(test.fake.messages.boxes.size(), 1u) << failure.text;
        EXPECT_EQ(test.fake.messages.boxes[0].caption, "ERROR");
        EXPECT_EQ(test.fake.messages.boxes[0].text, failure.text);
        EXPECT_EQ(test.fake.messages.boxes[0].icon, MessageIcon::exclamation);
        // Even when opening the window itself failed, the release path runs once in full,
        // whichever step broke.
        EXPECT_EQ(callCount(test.fake.windows, "releaseContext"), 1) << failure.text;
        EXPECT_EQ(callCount(test.fake.windows, "destroyWindow"), 1) << failure.text;
        EXPECT_EQ(callCount(test.fake.windows, "showWindow"), 0) << failure.text;
    }
}

TEST(WindowContext, RefusedModeAnsweredNoEndsStartUp) {
    TestShell test;
    // Only 1920 x 1080 is offered, so the 1280 x 720 full-screen request is refused. Declining the
    // question then ends start-up.
    test.fake.windows.exactModes = {{1920, 1080}};
    test.fake.messages.answerYes = false;
    EXPECT_FALSE(createWindowAndContext(test.shell, showWindowTitle, 1280, 720, true));
    ASSERT_EQ(test.fake.messages.boxes.size(), 2u);
    EXPECT_TRUE(test.fake.messages.boxes[0].question);
    EXPECT_EQ(test.fake.messages.boxes[0].caption, "TRN GL ;-)");
    EXPECT_EQ(test.fake.messages.boxes[0].text,
              "The Requested Fullscreen Mode Is Not Supported By\nYour Video Card. Use "
              "Windowed Mode Instead?");
    EXPECT_EQ(test.fake.messages.boxes[1].caption, "ERROR");
    EXPECT_EQ(test.fake.messages.boxes[1].text, "Program Will Now Close.");
    EXPECT_EQ(test.fake.messages.boxes[1].icon, MessageIcon::stop);
    // Nothing was opened, so nothing is released.
    EXPECT_EQ(callCount(test.fake.windows, "openWindow"), 0);
    EXPECT_EQ(callCount(test.fake.windows, "destroyWindow"), 0);
}

using WindowContextGl = GlTest;

TEST_F(WindowContextGl, WindowedAtFiftyFullScreenAtTheOriginWithTheCursorHidden) {
    struct Case {
        bool fullscreenRequested;
        bool modeOffered;
        bool answerYes;
        bool fullscreen;
        int x;
    };
    // The window sits at (50, 50) when windowed and at (0, 0) when full screen. In the third case
    // the mode is refused and the yes answer falls back to windowed.
    const Case cases[] = {
        {false, false, false, false, 50},
        {true, true, false, true, 0},
        {true, false, true, false, 50},  // windowed instead, after the question
    };
    for (const Case& c : cases) {
        TestShell test;
        // The requested mode is offered, unless the case removes it so the refusal path runs.
        test.fake.windows.exactModes = {{1024, 768}};
        if (!c.modeOffered) {
            test.fake.windows.exactModes.clear();
        }
        test.fake.messages.answerYes = c.answerYes;
        ASSERT_TRUE(
            createWindowAndContext(test.shell, showWindowTitle, 1024, 768, c.fullscreenRequested));
        ASSERT_EQ(test.fake.windows.windowRequests.size(), 1u);
        const WindowRequest& request = test.fake.windows.windowRequests[0];
        EXPECT_STREQ(request.title, " = Quillastra TRN 2008 = ");
        EXPECT_EQ(request.x, c.x);
        EXPECT_EQ(request.y, c.x);
        EXPECT_EQ(request.width, 1024);
        EXPECT_EQ(request.height, 768);
        EXPECT_EQ(request.fullscreen, c.fullscreen);
        // The default program variant always asks for 4 samples; the single-sample variant asks
        // for 0.
        EXPECT_EQ(request.samples, 4);
        EXPECT_EQ(test.settings.fullscreen, c.fullscreen);
        // The cursor is hidden only in full screen.
        EXPECT_EQ(test.fake.windows.cursorShown, !c.fullscreen);
        EXPECT_EQ(callCount(test.fake.windows, "showWindow"), 1);
        EXPECT_EQ(callCount(test.fake.windows, "inhibitScreenSaver"), 1);

        // The release puts the desktop's mode and the cursor back only after a change.
        destroyWindowAndContext(test.shell);
        // The desktop mode is restored only when full screen was entered.
        EXPECT_EQ(callCount(test.fake.windows, "restoreDesktopMode"), c.fullscreen ? 1 : 0);
        EXPECT_TRUE(test.fake.windows.cursorShown);
        EXPECT_EQ(callCount(test.fake.windows, "destroyWindow"), 1);
    }
}

TEST_F(WindowContextGl, SingleSampleProgramAsksForAnOrdinaryWindow) {
    TestShell test(singleSampleVariant);
    test.fake.windows.extensions = "GL_EXT_blend_minmax";
    ASSERT_TRUE(createWindowAndContext(test.shell, showWindowTitle, 800, 600, false));
    EXPECT_EQ(test.fake.windows.windowRequests[0].samples, 0);
    // Nothing else: no data is read and no music started with the window.
    for (const auto& box : test.fake.messages.boxes) {
        ADD_FAILURE() << box.caption << ": " << box.text;
    }
}

TEST_F(WindowContextGl, ReleaseProblemsAreReportedAndDoNotStopTheRelease) {
    TestShell test;
    // Making the context release fail on a shell that was never created still calls destroyWindow.
    // It reports the problem with one information box.
    test.fake.windows.contextReleases = false;
    destroyWindowAndContext(test.shell);
    ASSERT_EQ(test.fake.messages.boxes.size(), 1u);
    EXPECT_EQ(test.fake.messages.boxes[0].caption, "SHUTDOWN ERROR");
    EXPECT_EQ(test.fake.messages.boxes[0].text, "Release Of DC And RC Failed.");
    EXPECT_EQ(test.fake.messages.boxes[0].icon, MessageIcon::information);
    EXPECT_EQ(callCount(test.fake.windows, "destroyWindow"), 1);
}

TEST_F(WindowContextGl, ViewportTreatsHeightZeroAsOne) {
    struct Case {
        int width, height;
        double aspect;
    };
    // A zero height is treated as one, so 640 x 0 gives an aspect of 640 / 1 = 640 and a viewport
    // height of 1.
    const Case cases[] = {{1024, 576, 1024.0 / 576.0}, {640, 0, 640.0}, {200, 200, 1.0}};
    for (const Case& c : cases) {
        applyViewport(c.width, c.height);
        GLdouble projection[16];
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        // gluPerspective puts f / aspect at [0] and f at [5].
        EXPECT_NEAR(projection[5] / projection[0] / c.aspect, 1.0, 1e-6);  // GL keeps floats
        // f = 1 / tan(22.5 degrees), which corresponds to a 45-degree vertical field of view in
        // gluPerspective.
        EXPECT_NEAR(projection[5], 1.0 / std::tan(22.5 * M_PI / 180.0), 1e-6);
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(viewport[3], c.height == 0 ? 1 : c.height);
    }
}

}  // namespace
