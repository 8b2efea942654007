/*
 * These tests cover how display sizes are labelled, filtered, listed and chosen by default.
 * enumerateDisplayModes reads the modes of a WindowSystem built over a FakeWindowSystem and keeps
 * the acceptable ones in first-seen order, each only once. When none is left, it falls back to the
 * desktop size alone. defaultDisplayMode gives an index into such a list, or -1 for an empty one.
 */
#include <gtest/gtest.h>

#include "shell/display_modes.h"
#include "support/fake_platform.h"

namespace {

TEST(DisplayModes, LabelsCarryTheAspectRatio) {
    struct Case {
        int width, height;
        const char* label;
    };
    // The labels follow the table rather than the exact ratio: 1280 x 768 reads 4:3, and 1360 x
    // 768 reads 16:9.
    const Case cases[] = {
        {1280, 1024, " 1280 x 1024  (4:3)"}, {1920, 1200, " 1920 x 1200  (16:10)"},
        {1440, 900, " 1440 x 900  (16:10)"}, {1366, 768, " 1366 x 768  (16:9)"},
        {1360, 768, " 1360 x 768  (16:9)"},  {1280, 768, " 1280 x 768  (4:3)"},
        {1280, 720, " 1280 x 720  (16:9)"},  {800, 600, " 800 x 600  (4:3)"},
        {1280, 960, " 1280 x 960  (4:3)"},   {1680, 1050, " 1680 x 1050  (16:10)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(displayModeLabel({c.width, c.height}), c.label);
    }
}

TEST(DisplayModes, FilterKeepsLandscapeSizesOfSensibleProportions) {
    struct Case {
        int width, height;
        bool acceptable;
    };
    // The cases mark the edges. Width 2047 is kept but 2048 is not. A ratio of 1800:1000 is kept
    // but 1801:1000 is not, nor 1920:1060. Square sizes are kept. Portrait sizes and any zero side
    // are rejected.
    const Case cases[] = {
        {1920, 1080, true},  {2047, 1152, true},  {1024, 1024, true},  {1280, 720, true},
        {1800, 1000, true},  {2048, 1536, false}, {2560, 1440, false}, {1536, 2047, false},
        {768, 1024, false},  {1920, 1060, false}, {0, 0, false},       {640, 0, false},
        {1801, 1000, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(acceptableDisplayMode({c.width, c.height}), c.acceptable)
            << c.width << " x " << c.height;
    }
}

TEST(DisplayModes, EnumerationKeepsOrderAndDropsRepeatsAndRejects) {
    struct Case {
        std::vector<DisplaySize> system;
        std::vector<DisplaySize> offered;
    };
    const DisplaySize desktop{1920, 1080};
    const Case cases[] = {
        // The same size at other depths or refresh rates comes again: listed once.
        {{{1920, 1080}, {1920, 1080}, {1280, 1024}, {1920, 1080}, {1280, 720}, {1280, 1024}},
         {{1920, 1080}, {1280, 1024}, {1280, 720}}},
        {{{2048, 1536}, {1024, 768}, {768, 1024}, {2560, 1440}, {800, 600}},
         {{1024, 768}, {800, 600}}},
        // Nothing listed, or nothing acceptable: the desktop size alone.
        {{}, {desktop}},
        {{{2560, 1600}, {1080, 1920}}, {desktop}},
    };
    for (const Case& c : cases) {
        FakeWindowSystem windows;
        windows.modes = c.system;
        windows.desktop = desktop;
        WindowSystem system = fakeWindowSystem(windows);
        // The list starts with a stale {1, 1} entry, and the enumeration must clear it.
        DisplayModeList list{{1, 1}};  // stale entries are cleared
        enumerateDisplayModes(list, system);
        EXPECT_EQ(list, c.offered);
    }
}

// With neither modes nor a desktop size there is nothing to fall back to, so the list stays empty.
TEST(DisplayModes, NoDesktopSizeLeavesTheListEmpty) {
    FakeWindowSystem windows;
    windows.desktop = DisplaySize{0, 0};
    WindowSystem system = fakeWindowSystem(windows);
    DisplayModeList list;
    enumerateDisplayModes(list, system);
    EXPECT_TRUE(list.empty());
}

TEST(DisplayModes, DefaultSelection) {
    struct Case {
        DisplayModeList list;
        int selection;
    };
    // 1280 x 720 is preferred, then 1024 x 768, and otherwise index 0. A match at index 0 counts
    // as not found, so in the fifth case the search falls to 1024 x 768 at index 2.
    const Case cases[] = {
        {{{1024, 768}, {1280, 720}, {800, 600}}, 1},
        {{{800, 600}, {1024, 768}, {1280, 1024}}, 1},  // no 1280 x 720
        {{{800, 600}, {1280, 1024}}, 0},               // neither
        {{{1280, 720}, {800, 600}}, 0},                // first, and no 1024 x 768
        {{{1280, 720}, {800, 600}, {1024, 768}}, 2},   // first counts as not found
        {{{1600, 900}}, 0},
        {{}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(defaultDisplayMode(c.list), c.selection);
    }
}

}  // namespace
