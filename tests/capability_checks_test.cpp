/*
 * Tests the shell's start-up checks of the graphics driver. It covers whole-entry matching of
 * extension names in a space-separated list and one information box for certain renderer strings.
 * It also covers building the offscreen buffer: multisampled when allowed, with a zero-sample
 * fallback and a warning otherwise, and a silent failure without a current context or framebuffer
 * objects. The fakes in TestShell record window-system calls, message boxes, exit codes and
 * context handles, and each test compares those records after the call.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "shell/capability_checks.h"
#include "support/gl_test.h"
#include "support/test_shell.h"

namespace {

TEST(CapabilityChecks, ExtensionNamesMatchOnlyWholeEntries) {
    struct Case {
        const char* extensions;
        const char* name;
        bool found;
    };
    // A name matches only when the list's start, its end or a space bounds it on both sides. Null
    // and empty lists, and an empty name, find nothing.
    const Case cases[] = {
        {"GL_ARB_multisample", "GL_ARB_multisample", true},
        {"GL_EXT_a GL_ARB_multisample GL_EXT_b", "GL_ARB_multisample", true},
        {"GL_EXT_a GL_ARB_multisample", "GL_ARB_multisample", true},
        {"GL_ARB_multisample ", "GL_ARB_multisample", true},
        // Only as the start or the end of a longer name.
        {"GL_ARB_multisample_extra GL_EXT_b", "GL_ARB_multisample", false},
        {"GL_EXT_a WGL_ARB_multisample", "GL_ARB_multisample", false},
        {"XGL_ARB_multisampleX", "GL_ARB_multisample", false},
        // A rejected match does not hide a later real one.
        {"GL_ARB_multisample_extra GL_ARB_multisample", "GL_ARB_multisample", true},
        {"WGL_ARB_multisample GL_ARB_multisample_x GL_ARB_multisample", "GL_ARB_multisample", true},
        {"GL_ARB_multisampleGL_ARB_multisample", "GL_ARB_multisample", false},
        {"GL_ARB_multisample", "GL_ARB", false},
        {"GL_ARB_multisample", "multisample", false},
        {"", "GL_ARB_multisample", false},
        {nullptr, "GL_ARB_multisample", false},
        {"GL_A GL_B", "", false},
    };
    for (const Case& c : cases) {
        // The list is streamed with the failure, with null shown as (none), so a failing row can
        // be told apart.
        EXPECT_EQ(hasExtension(c.extensions, c.name), c.found)
            << (c.extensions ? c.extensions : "(none)") << " / " << c.name;
    }
}

TEST(CapabilityChecks, SlowCardsAreWarnedAboutOnce) {
    struct Case {
        const char* renderer;
        bool warned;
    };
    // The warned rows are FX 5200 and 6200 models, while an FX 5900, a 6800 and a software
    // renderer get no box. A null renderer string gives none either.
    const Case cases[] = {
        {"GeForce FX 5200/AGP/SSE2", true},
        {"GeForce 6200 TurboCache(TM)/PCI/SSE2", true},
        {"Quadro FX 6200", true},
        {"GeForce 6800 GT/AGP/SSE2", false},
        {"GeForce FX 5900 Ultra", false},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", false},
        {"GeForce 520", false},
        {nullptr, false},
    };
    for (const Case& c : cases) {
        // A fresh fake per row, so a box left by an earlier row cannot satisfy this row's count.
        FakeMessageBoxes messages;
        MessageBoxes boxes = fakeMessageBoxes(messages);
        warnAboutSlowCard(c.renderer, boxes);
        ASSERT_EQ(messages.boxes.size(), c.warned ? 1u : 0u) << (c.renderer ? c.renderer : "");
        if (c.warned) {
            EXPECT_EQ(messages.boxes[0].caption, "  = Vantrel. TRN 2006 = ");
            EXPECT_EQ(messages.boxes[0].text,
                      "Slow graphics card present. \n \n The demo will NOT play properly \n "
                      "Proceed at your own risk.");
            EXPECT_EQ(messages.boxes[0].icon, MessageIcon::information);
        }
    }
}

using OffscreenBuffer = GlTest;

TEST_F(OffscreenBuffer, MultisampledWhenTheDriverCanAndTheWindowContextCurrentAgain) {
    TestShell test;
    test.settings.viewWidth = 1024;
    test.settings.viewHeight = 576;
    FakeWindowSystem& windows = test.fake.windows;
    makeContextCurrent(test.fake.platform.windows);
    // State set before the call that createOffscreenBuffer must undo: the checks below want depth
    // testing and blending off and pack alignment back at 4.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);

    EXPECT_TRUE(createOffscreenBuffer(test.shell));

    EXPECT_TRUE(test.fake.messages.boxes.empty());
    EXPECT_TRUE(test.fake.process.codes.empty());
    // Exactly one framebuffer request, with 4 samples, sized to the 1024x576 view.
    EXPECT_EQ(windows.framebufferSamples, std::vector<int>{4});
    EXPECT_EQ(windows.framebufferSize.width, 1024);
    EXPECT_EQ(windows.framebufferSize.height, 576);
    EXPECT_EQ(test.surfaces.onscreenRC, fakeWindowContextHandle());
    EXPECT_EQ(test.surfaces.offscreenRC, fakeSharedContextHandle());
    EXPECT_EQ(test.surfaces.onscreenDC, fakeWindowHandle());
    EXPECT_NE(test.surfaces.pbuffer, 0u);
    EXPECT_EQ(test.surfaces.pbufferSamples, 4);
    // After the buffer is built on the shared context, the window's context is current again.
    EXPECT_EQ(windows.currentContextHandle, fakeWindowContextHandle());
    // The show starts with depth testing and blending off and packing reset.
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    GLint alignment = 0;
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, 4);
}

TEST_F(OffscreenBuffer, FallsBackToAPlainBufferWithTheFsaaWarning) {
    TestShell test;
    test.settings.viewWidth = 1366;
    test.settings.viewHeight = 768;
    // With multisampled framebuffers refused, the first 4-sample request fails and a second one
    // asks for 0 samples.
    test.fake.windows.multisampledFramebuffers = false;
    makeContextCurrent(test.fake.platform.windows);

    EXPECT_TRUE(createOffscreenBuffer(test.shell));

    ASSERT_EQ(test.fake.messages.boxes.size(), 1u);
    EXPECT_EQ(test.fake.messages.boxes[0].caption, "  = Quillastra TRN 2008 = ");
    EXPECT_EQ(test.fake.messages.boxes[0].text,
              "Graphics card does not support FSAA. \n I'll try to disable FSAA and let you "
              "watch the demo. \n Proceed at your own risk.");
    // Both requests are recorded in order: 4 samples, then 0 after the refusal.
    EXPECT_EQ(test.fake.windows.framebufferSamples, (std::vector<int>{4, 0}));
    EXPECT_EQ(test.fake.windows.framebufferSize.width, 1366);
    EXPECT_EQ(test.fake.windows.framebufferSize.height, 768);
    EXPECT_EQ(test.surfaces.pbufferSamples, 0);
    EXPECT_EQ(test.fake.windows.currentContextHandle, fakeWindowContextHandle());
}

TEST(OffscreenBufferFails, SilentlyWithoutAContextOrFramebufferObjects) {
    // Row 0 has no current context but has framebuffer objects; row 1 has a current context but no
    // framebuffer objects. Each row lacks exactly one.
    for (int missing = 0; missing < 2; ++missing) {
        TestShell test;
        makeContextCurrent(test.fake.platform.windows);
        test.fake.windows.contextCurrent = missing != 0;
        test.fake.windows.framebufferObjects = missing == 0;
        EXPECT_FALSE(createOffscreenBuffer(test.shell));
        // The shell ends the process; this only reports.
        EXPECT_TRUE(test.fake.process.codes.empty());
        EXPECT_TRUE(test.fake.messages.boxes.empty());
        // Failing early means a shared context is never requested.
        EXPECT_EQ(callCount(test.fake.windows, "createSharedContext"), 0);
    }
}

}  // namespace
