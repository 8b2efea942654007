#include <gtest/gtest.h>

#include <cmath>

#include "effects/crawler.h"
#include "effects/limb_pairs.h"
#include "support/gl_test.h"

namespace {

using Crawler = GlTest;

bool isBlack(const FeedbackPolygon& polygon) {
    for (const FeedbackVertex& v : polygon.vertices) {
        if (v.r != 0.0f || v.g != 0.0f || v.b != 0.0f) {
            return false;
        }
    }
    return true;
}

TEST_F(Crawler, StationsAndLegsFollowTheSize) {
    const Path path = straightLine(40);
    // The driver splits strips as it likes; one leg strip of eight quads sets the unit.
    const size_t perStrip =
        captureFeedback([] { narrowLeafStrip(makeVec(0, 0, 0), makeVec(1, 0, 0), 1.0); }).size();
    ASSERT_EQ(perStrip % 8, 0u);
    ASSERT_GT(perStrip, 0u);
    const size_t perQuad = perStrip / 8;

    struct Case {
        double size, gate;
        size_t headQuads, bodyQuads, legStrips;
        int legStation;  // where the first leg is rooted, or -1
    };
    const Case cases[] = {
        {0.05, 1.0, 1, 0, 0, -1},       // one station: a strip with no quad
        {0.1, 1.0, 1, 1, 0, -1},        // two stations
        {0.5, 1.0, 1, 5, 2, 4},         // legs rooted at station 4 only
        {1.0, 1.0, 1, 10, 8, 4},        // stations 4, 5, 6 and 9
        {1.0, -1.0, 0, 0, 0, -1},       // gated off
        {0.0000009, 1.0, 0, 0, 0, -1},  // too small to draw
    };
    const double position = 10.0;
    const double stretch = 1.0;
    for (const Case& c : cases) {
        const auto polygons =
            captureFeedback([&] { drawCrawler(path, position, c.gate, stretch, c.size, true); });
        std::vector<FeedbackPolygon> black;
        size_t white = 0;
        for (const FeedbackPolygon& p : polygons) {
            if (isBlack(p)) {
                black.push_back(p);
            } else {
                ++white;
            }
        }
        EXPECT_EQ(white, c.headQuads * perQuad) << c.size;
        const size_t body = c.bodyQuads * perQuad;
        ASSERT_EQ(black.size(), body + c.legStrips * perStrip) << c.size;
        if (c.legStation >= 0) {
            // The first leg strip begins beside its station's point on the body.
            const FeedbackVertex& root = black[body].vertices.front();
            EXPECT_NEAR(root.x, position + 10.0 * stretch * 0.02 * c.legStation, 0.15) << c.size;
            EXPECT_LT(std::fabs(root.y), 0.2f) << c.size;
        }
    }
}

}  // namespace
