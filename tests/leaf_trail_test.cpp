/*
 * Drives the leaf trail drawing calls inside GL feedback capture and checks what they emit.
 * sproutTrail must draw nothing and leave blend, texture, blend factors and current colour
 * untouched when its alpha is zero or tiny, and must change that state when it draws. leafStrip's
 * vertices must stay on a straight blade's two edges only when there is no bend. DrawState
 * snapshots are taken before and after each capture and compared field by field.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "effects/leaf_trail.h"
#include "support/gl_test.h"

namespace {

using LeafTrail = GlTest;

struct DrawState {
    bool blend, texture;
    GLint blendSource, blendDestination;
    GLfloat colour[4];
};

DrawState currentState() {
    DrawState s{};
    s.blend = glIsEnabled(GL_BLEND);
    s.texture = glIsEnabled(GL_TEXTURE_2D);
    glGetIntegerv(GL_BLEND_SRC, &s.blendSource);
    glGetIntegerv(GL_BLEND_DST, &s.blendDestination);
    glGetFloatv(GL_CURRENT_COLOR, s.colour);
    return s;
}

// Colours are compared exactly: state that no call touched reads back just as it was set.
bool sameState(const DrawState& a, const DrawState& b) {
    return a.blend == b.blend && a.texture == b.texture && a.blendSource == b.blendSource &&
           a.blendDestination == b.blendDestination && a.colour[0] == b.colour[0] &&
           a.colour[1] == b.colour[1] && a.colour[2] == b.colour[2] && a.colour[3] == b.colour[3];
}

TEST_F(LeafTrail, SproutWithoutAlphaLeavesEverythingAlone) {
    const Path path = straightLine(20);
    struct Case {
        double alpha;
        bool draws;
    };
    // A tiny nonzero alpha is expected to draw nothing, the same as zero.
    for (const Case c : {Case{0.0, false}, Case{0.0000009, false}, Case{1.0, true}}) {
        glEnable(GL_BLEND);
        glEnable(GL_TEXTURE_2D);
        glBlendFunc(GL_ONE, GL_ONE);
        glColor4f(0.2f, 0.4f, 0.6f, 0.8f);
        const DrawState before = currentState();
        const auto polygons = captureFeedback([&] { sproutTrail(path, 3.0, 1.5, c.alpha, 0.0); });
        EXPECT_EQ(!polygons.empty(), c.draws) << c.alpha;
        // Drawing must change at least one field, so a drawing case that restores every field
        // fails here too.
        EXPECT_EQ(sameState(before, currentState()), !c.draws) << c.alpha;
    }
}

TEST_F(LeafTrail, LeafCurlsOnlyWithABend) {
    // A blade along +y from (1, 2): straight, its edges on x = 0.9 and x = 1.1.
    for (double bend : {0.0, 1.0, -1.0}) {
        const auto vertices = allVertices(
            captureFeedback([&] { leafStrip(makeVec(1, 2, 0), makeVec(0, 3, 0), bend); }));
        ASSERT_FALSE(vertices.empty());
        bool onEdges = true;
        for (const FeedbackVertex& v : vertices) {
            // Each vertex must lie 0.1 to either side of x = 1: x = 0.9 gives ||0.9 - 1| - 0.1| =
            // 0.
            onEdges = onEdges && std::fabs(std::fabs(v.x - 1.0f) - 0.1f) < 1e-4f;
        }
        EXPECT_EQ(onEdges, bend == 0.0) << bend;
        const Bounds b = boundsOf(vertices);
        if (bend == 0.0) {
            // Eight steps of a tenth of the direction.
            EXPECT_NEAR(b.minY, 2.0f, 1e-4f);
            EXPECT_NEAR(b.maxY, 4.4f, 1e-4f);
        } else {
            // Turning clockwise for a positive bend, so the tip leans to +x.
            EXPECT_EQ(b.maxX > 1.2f, bend > 0) << bend;
            EXPECT_EQ(b.minX < 0.8f, bend < 0) << bend;
        }
    }
}

}  // namespace
