#include <GL/gl.h>

#include <vector>

#include "render/overlay_text.h"
#include "support/gl_test.h"

namespace {

using OverlayText = GlTest;

// A column of the 200 x 200 surface read back as "lit" (white) or not, from the top.
std::vector<bool> litRows(int column) {
    std::vector<unsigned char> pixels(200 * 200 * 4);
    glReadPixels(0, 0, 200, 200, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<bool> lit(200);
    for (int y = 0; y < 200; ++y) {
        const unsigned char* p = &pixels[((199 - y) * 200 + column) * 4];
        lit[y] = p[0] > 200 && p[1] > 200 && p[2] > 200;
    }
    return lit;
}

TEST_F(OverlayText, DrawsItsLettersAtTheirPlaceAndRestoresTheState) {
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glMatrixMode(GL_PROJECTION);
    GLdouble projection[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);

    // "1" at (20, 30) in 4-pixel blocks: its stem is font column 2, all seven rows.
    drawOverlayText("1-", 20, 30, 4, 200, 200);
    const std::vector<bool> stem = litRows(20 + 2 * 4 + 1);
    for (int y = 30; y < 30 + 7 * 4; ++y) {
        EXPECT_TRUE(stem[y]) << y;
    }
    EXPECT_FALSE(stem[30 + 7 * 4 + 1]);  // the dark box below it
    EXPECT_FALSE(stem[25]);
    // "-" is the next cell: only its middle row is lit.
    const std::vector<bool> dash = litRows(20 + 6 * 4 + 1);
    EXPECT_TRUE(dash[30 + 3 * 4 + 1]);
    EXPECT_FALSE(dash[30 + 1]);

    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_PROJECTION);
    GLdouble after[16];
    glGetDoublev(GL_PROJECTION_MATRIX, after);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(after[i], projection[i]);
    }
}

}  // namespace
