/*
 * Draws towers of k tiles, captures their polygons through feedback and splits them evenly into k
 * consecutive groups, base first. Each group must fill a quarter-unit band stacked upward from y =
 * 0, and the range of its t texture coordinates must match one atlas row exactly. The case table
 * gives those rows from base to cap for several heights.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "effects/tile_tower.h"
#include "support/gl_test.h"

namespace {

using TileTower = GlTest;

// The atlas row a tile shows, read back from its texture coordinates.
int rowOf(float vLow, float vHigh) {
    // Inverts v = 0.1275 * row + 0.01, adding 0.5 to round to the nearest row; for example vLow
    // 0.775 gives 0.765 / 0.1275 = 6. Both edges are then checked against that row's band, which
    // is inset by 0.01 on each side (row 6: 0.775 to 0.8825).
    const int row = static_cast<int>((vLow - 0.01f) / 0.1275f + 0.5f);
    EXPECT_NEAR(vLow, 0.1275f * row + 0.01f, 1e-5f);
    EXPECT_NEAR(vHigh, 0.1275f * (row + 1) - 0.01f, 1e-5f);
    return row;
}

TEST_F(TileTower, RowsFromBaseToCap) {
    struct Case {
        int k;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {1, {6}},  // the cap's row wins over the base's
        {2, {7, 6}},
        {3, {7, 6, 6}},
        {5, {7, 6, 0, 0, 6}},
    };
    for (const Case& c : cases) {
        glLoadIdentity();
        const auto polygons = captureFeedback([&] { drawTower(c.k); });
        // The split assumes every tile emits the same number of polygons, and that they arrive in
        // order from base to cap.
        ASSERT_EQ(polygons.size() % c.k, 0u);
        const size_t perTile = polygons.size() / c.k;
        std::vector<int> rows;
        for (int i = 0; i < c.k; ++i) {
            std::vector<FeedbackPolygon> tile(polygons.begin() + i * perTile,
                                              polygons.begin() + (i + 1) * perTile);
            // These start values lie outside the range spanned by any row band, so the first
            // vertex replaces both.
            float low = 2.0f, high = -1.0f;
            for (const FeedbackVertex& v : allVertices(tile)) {
                low = std::min(low, v.t);
                high = std::max(high, v.t);
            }
            // Tile i is a quarter unit high, stacked from y = 0.
            const Bounds b = boundsOf(allVertices(tile));
            EXPECT_NEAR(b.minY, 0.25f * i, 1e-4f) << c.k << " " << i;
            EXPECT_NEAR(b.maxY, 0.25f * (i + 1), 1e-4f) << c.k << " " << i;
            rows.push_back(rowOf(low, high));
        }
        EXPECT_EQ(rows, c.rows) << c.k;
    }
}

}  // namespace
