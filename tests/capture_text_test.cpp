/*
 * Tests the text the shell captures of camera values. formatCaptureNumber writes six significant
 * digits, a trailing point on whole numbers and three-digit exponents. appendCapture adds one
 * group to the log for each middle-button click. copyTextToClipboard sends the text both to the
 * clipboard and to standard output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "shell/capture_text.h"
#include "shell/window_events.h"
#include "support/test_shell.h"

namespace {

TEST(CaptureText, NumbersWithSixSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    };
    // Fixed notation covers values from 0.1 up to below 1e6 after rounding to six digits, and
    // scientific covers the rest. 0.099999 stays scientific, 0.09999996 rounds to 0.1 and turns
    // fixed, and 999999.5 rounds to 1e6 and turns scientific.
    const Case cases[] = {
        {12.5, "12.5"},
        {3.0, "3."},
        {0.0, "0."},
        {0.05, "5.e-002"},
        {1234567.0, "1.23457e+006"},
        {-2.5, "-2.5"},
        {100.0, "100."},
        {0.1, "0.1"},
        {0.123456789, "0.123457"},
        {0.099999, "9.9999e-002"},
        {0.09999996, "0.1"},  // rounds up into fixed notation
        {999999.4, "999999."},
        {999999.5, "1.e+006"},  // rounds up out of it
        {123456.7, "123457."},
        {-0.000125, "-1.25e-004"},
        {1e-5, "1.e-005"},
        {1e100, "1.e+100"},
        {2.5e-300, "2.5e-300"},
        {static_cast<double>(0.1f), "0.1"},
        {static_cast<double>(12.3f), "12.3"},
        {-7.0, "-7."},
        {std::numeric_limits<double>::infinity(), "inf"},
    };
    for (const Case& c : cases) {
        char text[32];
        const int length = formatCaptureNumber(c.value, text);
        EXPECT_STREQ(text, c.text) << c.value;
        // The returned length must equal the written text's length, with no terminator counted.
        EXPECT_EQ(length, static_cast<int>(std::strlen(c.text)));
    }
}

TEST(CaptureText, TwoClicksAppendTwoGroups) {
    TestShell test;
    // A middle-button event with every other field zero; each one handled appends one group to
    // captureLog.
    const WindowEvent click{WindowEventKind::middleButton, 0, 0, 0};
    handleWindowEvent(test.shell, test.demo, click);
    handleWindowEvent(test.shell, test.demo, click);
    const std::string group = "Cam :0.,0.,0.  \nPnt :0.,0.,0.  \n \nMCr :0.,0.,0.  \n \n";
    EXPECT_EQ(test.captureLog, group + group);

    // Only the "MCr :" line carries the camera position.
    std::string log;
    CaptureValues values;
    values.eye[0] = 1.5;
    values.eye[1] = -20.0;
    values.eye[2] = 0.0625;
    appendCapture(log, values);
    // Only the y value changes, to one that needs scientific notation.
    values.eye[1] = 1234567.0;
    appendCapture(log, values);
    EXPECT_EQ(log,
              "Cam :0.,0.,0.  \nPnt :0.,0.,0.  \n \nMCr :1.5,-20.,6.25e-002  \n \n"
              "Cam :0.,0.,0.  \nPnt :0.,0.,0.  \n \nMCr :1.5,1.23457e+006,6.25e-002  \n \n");
}

TEST(CaptureText, ClipboardGetsTheTextAndStandardOutputANonEmptyOne) {
    for (const std::string& text : {std::string(), std::string("Cam :0.,0.,0.  \n")}) {
        FakeClipboard clipboard;
        Clipboard record = fakeClipboard(clipboard);
        // Captures standard output so the empty text can be shown to print nothing.
        testing::internal::CaptureStdout();
        EXPECT_TRUE(copyTextToClipboard(text, record));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), text);
        // An empty capture still empties the clipboard.
        EXPECT_EQ(clipboard.texts, std::vector<std::string>{text});
    }
}

}  // namespace
