#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "effects/dial_wheel.h"
#include "support/gl_test.h"

namespace {

using DialWheel = GlTest;

// Colours of every line vertex drawn by `draw` (the feedback of the shared
// fixture keeps polygons only).
std::vector<std::array<float, 3>> lineColours(const std::function<void()>& draw) {
    std::vector<GLfloat> buffer(1 << 18);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint used = glRenderMode(GL_RENDER);
    constexpr int kStride = 7;  // x, y, z and four colour values
    std::vector<std::array<float, 3>> colours;
    for (GLint i = 0; i < used;) {
        const GLint token = static_cast<GLint>(buffer[i++]);
        if (token == GL_POLYGON_TOKEN) {
            i += static_cast<GLint>(buffer[i]) * kStride + 1;
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            for (int k = 0; k < 2; ++k, i += kStride) {
                colours.push_back({buffer[i + 3], buffer[i + 4], buffer[i + 5]});
            }
        } else {
            ADD_FAILURE() << "unexpected feedback token " << token;
            break;
        }
    }
    return colours;
}

TEST_F(DialWheel, BlackWheelIsAllBlackAndDrawsLikeATintedOne) {
    struct Case {
        bool black;
        bool expectAllBlack;
    };
    uint32_t finalState[2] = {};
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        RandomGenerator random;
        showSeed(random, 52345389);
        glLoadIdentity();
        const auto polygons = captureFeedback([&] { drawDialWheel(random, 0.37, c.black); });
        finalState[c.black] = random.state;
        bool allBlack = true;
        for (const FeedbackVertex& v : allVertices(polygons)) {
            allBlack = allBlack && v.r == 0.0f && v.g == 0.0f && v.b == 0.0f;
        }
        EXPECT_FALSE(polygons.empty());
        EXPECT_EQ(allBlack, c.expectAllBlack);

        // The belt: 300 dashes, black either way.
        // Scaled down so that the 600-unit belt stays inside the view.
        showSeed(random, 52345389);
        glLoadIdentity();
        glScaled(0.15, 0.15, 1.0);
        const auto belt = lineColours([&] { drawDialWheel(random, 0.37, c.black); });
        EXPECT_EQ(belt.size(), 600u);
        for (const auto& colour : belt) {
            ASSERT_EQ(colour, (std::array<float, 3>{0, 0, 0}));
        }
    }
    // Two draws for the disc and four per ring, black or not.
    RandomGenerator expected;
    showSeed(expected, 52345389);
    for (int i = 0; i < 22; ++i) {
        nextRandom(expected);
    }
    EXPECT_EQ(finalState[0], expected.state);
    EXPECT_EQ(finalState[1], expected.state);
}

}  // namespace
