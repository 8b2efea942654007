#include <gtest/gtest.h>

#include <vector>

#include "base/colour.h"
#include "base/counts.h"
#include "base/random.h"

namespace {

std::vector<int> draws(RandomGenerator& g, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(showRand(g));
    }
    return out;
}

TEST(Random, KnownSequences) {
    RandomGenerator g;
    showSeed(g, 0);
    EXPECT_EQ(draws(g, 5), (std::vector<int>{38, 7719, 21238, 2437, 8855}));

    // A fresh generator starts where the runtime's rand() does.
    RandomGenerator fresh;
    EXPECT_EQ(draws(fresh, 3), (std::vector<int>{41, 18467, 6334}));

    // Seeds near the top of the range wrap modulo 2^32: 2^32 - 1 is -1, whose
    // next state is 2531011 - 214013 = 2316998, bits 16 and up 35. Values
    // worked out with arbitrary-precision integers.
    showSeed(g, 4294967295u);
    EXPECT_EQ(draws(g, 4), (std::vector<int>{35, 29739, 3374, 11141}));
    EXPECT_EQ(g.state, 730189939u);
    showSeed(g, 1459332346u);  // the camera's shakes
    EXPECT_EQ(draws(g, 4), (std::vector<int>{16884, 22557, 11286, 22968}));
}

TEST(Random, ValuesStayInRange) {
    RandomGenerator g;
    showSeed(g, 12345);
    bool sawTop = false;
    for (int i = 0; i < 200000; ++i) {
        const double v = frand(g);
        ASSERT_GE(v, 0.0);
        ASSERT_LE(v, 1.0);
        sawTop = sawTop || v == 1.0;
    }
    EXPECT_TRUE(sawTop);
}

// jitterRamp fed a scripted sequence: how many evaluations, and what comes back.
TEST(JitterRamp, DrawCountsAndResults) {
    struct Case {
        std::vector<double> values;
        int expectedDraws;
        double expected;
    };
    const Case cases[] = {
        {{1.5, 2.0}, 2, 1.0},             // above 1, third above 1
        {{1.5, 0.4, 0.7}, 3, 0.7},        // above 1, third inside: fourth returned
        {{1.5, -0.5, -3.0}, 3, -3.0},     // the fourth value is not clamped again
        {{0.5, -0.1}, 2, 0.0},            // second below 0
        {{0.5, 0.2, 1.2}, 3, 1.0},        // third above 1
        {{0.5, 0.2, 0.3, 0.9}, 4, 0.9},   // all inside
        {{-0.5, -0.2}, 2, 0.0},           // below 0
        {{-0.5, 0.0, 0.5, 1.7}, 4, 1.7},  // second exactly 0 is not below it
        {{1.0, 1.0, 1.0, 1.0}, 4, 1.0},   // exactly 1 is not above it
    };
    for (const Case& c : cases) {
        size_t taken = 0;
        const double result = jitterRamp([&] { return c.values.at(taken++); });
        EXPECT_EQ(static_cast<int>(taken), c.expectedDraws) << c.values[0];
        EXPECT_EQ(result, c.expected) << c.values[0];
    }
}

TEST(JitterRamp, EachEvaluationDrawsFromTheGenerator) {
    RandomGenerator g;
    showSeed(g, 99);
    // Values well inside [0, 1] always take four evaluations.
    jitterRamp([&] { return 0.25 + 0.5 * frand(g); });
    RandomGenerator expected;
    showSeed(expected, 99);
    draws(expected, 4);
    EXPECT_EQ(g.state, expected.state);
}

TEST(SceneHelpers, EnvelopeCounts) {
    struct Case {
        double limit;
        int rows;
    };
    const Case cases[] = {{-3.0, 0},   {0.0, 0}, {0.001, 1}, {1.0, 1},
                          {1.0001, 2}, {8.5, 9}, {9.0, 9}};
    for (const Case& c : cases) {
        EXPECT_EQ(envelopeCount(c.limit), c.rows) << c.limit;
    }
}

TEST(SceneHelpers, SkipDrawsAdvancesTheGeneratorBySkipCount) {
    RandomGenerator g;
    showSeed(g, 5);
    EXPECT_EQ(skipDraws(g, 20 * 0.0 - 3), 0);  // silent music skips nothing
    EXPECT_EQ(g.state, 5u);
    EXPECT_EQ(skipDraws(g, 2.5), 3);
    RandomGenerator expected;
    showSeed(expected, 5);
    draws(expected, 3);
    EXPECT_EQ(g.state, expected.state);
}

TEST(SceneHelpers, RandomTintTakesTwoDrawsInOrder) {
    RandomGenerator g;
    showSeed(g, 0);
    const Rgb tint = randomTint(g);
    const double u1 = 38 / 32767.0;
    const double u2 = 7719 / 32767.0;
    const double r = 0.3 + 0.5 * u1;
    EXPECT_FLOAT_EQ(tint.r, static_cast<float>(r));
    EXPECT_FLOAT_EQ(tint.g, static_cast<float>(r));
    EXPECT_FLOAT_EQ(tint.b, static_cast<float>((u2 + 0.5) * r));
    EXPECT_EQ(showRand(g), 21238);  // exactly two draws were taken
}

}  // namespace
