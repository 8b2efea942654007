/*
 * Tests parseCommandLine, which turns argument words into a CommandLine or an error message. It
 * also tests applyCommandLine, which turns a parsed line and the available display modes into
 * Settings. Options choosing the window, size, aspect or music skip the dialog. Data directory,
 * start time, rehearsal and timings leave the dialog shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/command_line.h"

namespace {

bool parse(const std::vector<const char*>& args, CommandLine& line, std::string& error) {
    return parseCommandLine(static_cast<int>(args.size()), args.data(), line, error);
}

TEST(CommandLine, RefusesWhatItCannotTake) {
    // Refused forms: missing or empty values, and sizes with a zero, an overflowing, missing or
    // extra part, or too large a width. Also refused are start times that are not finite, out of
    // range or carry a unit, and two display modes together.
    const struct {
        std::vector<const char*> args;
        const char* says;
    } cases[] = {
        {{"--frobnicate"}, "unknown argument '--frobnicate'"},
        {{"show.mp4"}, "unknown argument 'show.mp4'"},
        {{"--data"}, "--data needs a directory"},
        {{"--data="}, "--data needs a directory"},
        {{"--size", "0x720"}, "--size needs"},
        {{"--size", "4294967616x180"}, "--size needs"},
        {{"--size", "1280x"}, "--size needs"},
        {{"--size", "1280x720x3"}, "--size needs"},
        {{"--size", "20000x720"}, "--size needs"},
        {{"--size"}, "--size needs"},
        {{"--from", "nan"}, "--from needs"},
        {{"--from", "inf"}, "--from needs"},
        {{"--from", "1e9"}, "--from needs"},
        {{"--from", "-4"}, "--from needs"},
        {{"--from", "12s"}, "--from needs"},
        {{"--windowed", "--fullscreen"}, "exclude each other"},
    };
    for (const auto& c : cases) {
        CommandLine line;
        std::string error;
        // The first word identifies the row, since each row's first word differs from its
        // neighbours'.
        EXPECT_FALSE(parse(c.args, line, error)) << c.args[0];
        EXPECT_NE(error.find(c.says), std::string::npos) << c.args[0] << ": " << error;
    }
}

TEST(CommandLine, ChoicesStandInForTheDialogByItsRules) {
    const DisplayModeList modes{{800, 600}, {1024, 768}, {1280, 720}};
    // With --16x9 the view keeps the window's width and takes 9/16 of it as height: 1280 gives 720
    // and 1024 gives 576. In fullscreen the window stays 1280x1024, while a windowed 1024x768
    // shrinks to 1024x576. A size outside the modes list, 333x222, is still taken.
    const struct {
        std::vector<const char*> args;
        bool skipDialog;
        bool music, fullscreen;
        int windowWidth, windowHeight, viewWidth, viewHeight;
    } cases[] = {
        {{}, false, true, true, 1280, 720, 1280, 720},  // the dialog's defaults
        {{"--windowed", "--size", "800x600"}, true, true, false, 800, 600, 800, 600},
        {{"--size=1280x1024", "--16x9"}, true, true, true, 1280, 1024, 1280, 720},
        {{"--windowed", "--16x9", "--size", "1024x768"}, true, true, false, 1024, 576, 1024, 576},
        {{"--no-music"}, true, false, true, 1280, 720, 1280, 720},
        {{"--fullscreen", "--size", "333x222"}, true, true, true, 333, 222, 333, 222},
        {{"--data", "/tmp", "--from=200.5", "--rehearse"}, false, true, true, 1280, 720, 1280, 720},
        {{"--timings"}, false, true, true, 1280, 720, 1280, 720},  // still asks
    };
    for (const auto& c : cases) {
        CommandLine line;
        std::string error;
        ASSERT_TRUE(parse(c.args, line, error)) << error;
        EXPECT_EQ(line.skipDialog, c.skipDialog);
        Settings settings;
        ASSERT_TRUE(applyCommandLine(line, modes, settings));
        EXPECT_EQ(settings.musicEnabled, c.music);
        EXPECT_EQ(settings.fullscreen, c.fullscreen);
        EXPECT_EQ(settings.windowWidth, c.windowWidth);
        EXPECT_EQ(settings.windowHeight, c.windowHeight);
        EXPECT_EQ(settings.viewWidth, c.viewWidth);
        EXPECT_EQ(settings.viewHeight, c.viewHeight);
    }
    CommandLine line;
    std::string error;
    // -3 is accepted for --from, while -4 is refused above.
    ASSERT_TRUE(
        parse({"--data", "/srv/show", "--from", "-3", "--rehearse", "-h", "--version", "--timings"},
              line, error));
    EXPECT_EQ(line.dataDirectory, "/srv/show");
    EXPECT_TRUE(line.fromGiven && line.from == -3.0 && line.rehearse && line.help && line.version &&
                line.timings);
    // Without a size and without a mode to default to there is nothing to open.
    Settings settings;
    // An empty modes list and no --size leave no size to use, so applying fails.
    EXPECT_FALSE(applyCommandLine(CommandLine{}, {}, settings));
}

}  // namespace
