#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "show/show_paths.h"

namespace {

// The paths are generated once for the whole suite and only read by the tests.
class ShowPathsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The raw pointer is owned by the static member until TearDownTestSuite deletes it.
        paths_ = std::make_unique<ShowPaths>().release();
        RandomGenerator g;
        generateShowPaths(*paths_, g);
    }
    static void TearDownTestSuite() { delete paths_; }
    static ShowPaths* paths_;
};
ShowPaths* ShowPathsTest::paths_ = nullptr;

// Compares counts and x, y only; z and widths are not checked.
bool samePoints(const Path& a, const Path& b) {
    if (a.count != b.count) {
        return false;
    }
    for (int i = 0; i < a.count; ++i) {
        if (a.points[i].x != b.points[i].x || a.points[i].y != b.points[i].y) {
            return false;
        }
    }
    return true;
}

// Widths collapse to w(0), w(1), ... with each run of length 1 (a plain step)
// or 10 (a step followed by a nine-step curl), and returns how many curls.
int expectWidthRuns(const Path& path, int stepsExpected, const char* what) {
    int step = 0;
    int curls = 0;
    int i = 0;
    while (i < path.count) {
        // The width expected for step n; step 0 gives 0.2, step 1 about 0.15 × 0.746 + 0.2 ≈
        // 0.312. The cast to float makes the exact comparison with stored widths hold.
        const float w = static_cast<float>(0.15 * std::sin(2.3 * step) + 0.2);
        int run = 0;
        while (i < path.count && path.widths[i].x == w) {
            ++run;
            ++i;
        }
        EXPECT_TRUE(run == 1 || run == 10) << what << " step " << step << " run " << run;
        // A run of 0 means the width does not match, and i would never advance, so the loop stops
        // here instead of spinning.
        if (run == 0) {
            return curls;  // already reported
        }
        curls += run == 10;
        ++step;
    }
    EXPECT_EQ(step, stepsExpected) << what;
    return curls;
}

TEST_F(ShowPathsTest, WanderPathRepeatsAPointSixTimesForEachLowDraw) {
    RandomGenerator g;
    // Replays the seed 4234234 to count the draws below 0.05. The test expects each of them to add
    // five extra copies of that point, so 1000 distinct x values from 1 to 1000 give 1000 + 5 ×
    // low points.
    showSeed(g, 4234234);
    int low = 0;
    for (int i = 0; i < 1000; ++i) {
        low += frand(g) < 0.05;
    }
    const Path& wander = paths_->wanderPath;
    EXPECT_GT(low, 0);
    EXPECT_EQ(wander.count, 1000 + 5 * low);
    EXPECT_EQ(wander.points.size(), static_cast<size_t>(wander.count));
    EXPECT_TRUE(wander.widths.empty());
    std::set<float> xs;
    for (const Vec4& p : wander.points) {
        xs.insert(p.x);
        EXPECT_EQ(p.y, 0.0f);
    }
    EXPECT_EQ(xs.size(), 1000u);
    EXPECT_EQ(*xs.begin(), 1.0f);
    EXPECT_EQ(*xs.rbegin(), 1000.0f);
}

TEST_F(ShowPathsTest, SwarmPathsCurlOnlyUpTo155) {
    int curled = 0;
    // Every swarm path has 150 steps and each curl adds 9 points. Paths above index 155 have none
    // and start at (0, 59); entries 200 to 249 are left empty.
    for (int q = 0; q < 200; ++q) {
        const Path& path = paths_->swarmPaths[q];
        const int curls = expectWidthRuns(path, 150, "swarm");
        EXPECT_EQ(path.count, 150 + 9 * curls) << q;
        if (q > 155) {
            EXPECT_EQ(curls, 0) << q;
            // They start at (0, 60) heading down.
            EXPECT_EQ(path.points[0].x, 0.0f);
            EXPECT_EQ(path.points[0].y, 59.0f);
        }
        curled += curls > 0;
    }
    EXPECT_GT(curled, 100);
    for (int q = 200; q < 250; ++q) {
        EXPECT_EQ(paths_->swarmPaths[q].count, 0);
    }
}

TEST_F(ShowPathsTest, TrailsCurlWithTheirStepWidthAndGroupARises) {
    for (int q = 0; q < 200; ++q) {
        const Path& a = paths_->trailPathsA[q];
        EXPECT_EQ(a.count, 150 + 9 * expectWidthRuns(a, 150, "trail A"));
        // Group A ends more than 20 units higher in y than it starts; group B has no entry at 200.
        EXPECT_GT(a.points[a.count - 1].y, a.points[0].y + 20.0f) << q;
        const Path& b = paths_->trailPathsB[q];
        EXPECT_EQ(b.count, 150 + 9 * expectWidthRuns(b, 150, "trail B"));
    }
    EXPECT_EQ(paths_->trailPathsB[200].count, 0);
}

TEST_F(ShowPathsTest, TendrilsHookInStepsOfFour) {
    int hooked = 0;
    for (int q = 0; q < 20; ++q) {
        const Path& path = paths_->tendrilPaths[q];
        EXPECT_GE(path.count, 150);
        // Any points beyond the 150 base come in multiples of four.
        EXPECT_EQ((path.count - 150) % 4, 0) << q;
        hooked += path.count > 150;
    }
    EXPECT_GT(hooked, 0);
}

TEST_F(ShowPathsTest, StrandGroupsHaveTheirShapes) {
    // Indices 0 to 14 are 250-point strands tapering from width 1.4. Stems sit at 20 to 28, with
    // branch groups at 70 and 120 offset by the same k.
    for (int k = 0; k < 15; ++k) {
        const Path& strand = paths_->strandPaths[k];
        ASSERT_EQ(strand.count, 250);
        EXPECT_FLOAT_EQ(strand.widths[0].x, 1.4f);
        EXPECT_LT(strand.widths[249].x, strand.widths[0].x);
    }
    for (int k = 0; k < 9; ++k) {
        const Path& stem = paths_->strandPaths[20 + k];
        ASSERT_EQ(stem.count, 80);
        const Path& b = paths_->strandPaths[70 + k];
        const Path& c = paths_->strandPaths[120 + k];
        ASSERT_EQ(b.count, 80);
        ASSERT_EQ(c.count, 80);
        // Branches leave the stem at its 50th and 20th point and taper.
        EXPECT_EQ(b.points[0].x, stem.points[50].x);
        EXPECT_EQ(b.points[0].y, stem.points[50].y);
        EXPECT_EQ(c.points[0].y, stem.points[20].y);
        EXPECT_FLOAT_EQ(b.widths[0].x, 0.31f);
        EXPECT_NEAR(b.widths[79].x, 0.01375f, 1e-6f);
    }
    // Entries that no group fills stay empty.
    for (int k : {15, 19, 29, 39, 69, 79, 80, 88, 119, 130, 138, 169, 179}) {
        EXPECT_EQ(paths_->strandPaths[k].count, 0) << k;
    }
}

TEST_F(ShowPathsTest, RunPathsTakeUnitSteps) {
    struct Group {
        int first;
        int points;
    };
    // Both run groups, at kFigurePathBase with 774 points and at 30 with 770, move exactly one
    // unit per point. Starting from the origin means the first point must also lie one unit from
    // it.
    for (const Group& group : {Group{kFigurePathBase, 774}, Group{30, 770}}) {
        for (int k = 0; k < 9; ++k) {
            const Path& path = paths_->strandPaths[group.first + k];
            ASSERT_EQ(path.count, group.points) << group.first + k;
            Vec4 previous = makeVec(0, 0, 0);
            for (const Vec4& p : path.points) {
                EXPECT_NEAR(std::hypot(p.x - previous.x, p.y - previous.y), 1.0, 1e-4);
                previous = p;
            }
        }
    }
    // The figure stem's widths are its points: half-width 0.
    EXPECT_EQ(paths_->figurePaths()[0].widths[3].x, 0.0f);
    EXPECT_FLOAT_EQ(paths_->figurePaths()[0].widths[4].x, 0.3f);
}

TEST_F(ShowPathsTest, GenerationIsReproducible) {
    auto again = std::make_unique<ShowPaths>();
    RandomGenerator g;
    // A different seed before generation must still give the same points, checked on one sample
    // from several groups.
    showSeed(g, 777);  // the state before generation does not matter: every group reseeds first
    generateShowPaths(*again, g);
    EXPECT_TRUE(samePoints(again->wanderPath, paths_->wanderPath));
    EXPECT_TRUE(samePoints(again->swarmPaths[10], paths_->swarmPaths[10]));
    EXPECT_TRUE(samePoints(again->trailPathsB[199], paths_->trailPathsB[199]));
    EXPECT_TRUE(samePoints(again->strandPaths[128], paths_->strandPaths[128]));
    EXPECT_TRUE(samePoints(again->figurePaths()[8], paths_->figurePaths()[8]));
}

}  // namespace
