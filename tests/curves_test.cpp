#include <gtest/gtest.h>

#include <cmath>

#include "base/curves.h"

namespace {

TEST(Curves, RampClampsToUnit) {
    struct Case {
        double t, a, k, expected;
    };
    const Case cases[] = {
        {0.0, 4.0, 0.11, 0.0},       {4.0, 4.0, 0.11, 0.0},  {9.0, 4.0, 0.2, 1.0},
        {6.5, 4.0, 0.2, 0.5},        {-3.0, -3.0, 0.4, 0.0}, {500.0, 240.4, 0.22, 1.0},
        {242.0, 240.4, 0.22, 0.352},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ramp(c.t, c.a, c.k), c.expected, 1e-12) << c.t << " " << c.a;
    }
}

TEST(Curves, EaseCurve) {
    // k = 1 is the cosine ease.
    for (double x : {0.0, 0.1, 0.25, 0.5, 0.8, 1.0}) {
        EXPECT_NEAR(easeCurve(x, 1.0), (1.0 - std::cos(M_PI * x)) / 2.0, 1e-12) << x;
    }
    // Other shapes still run from 0 to 1 and rise monotonically.
    for (double k : {0.5, 2.0, 3.0}) {
        EXPECT_NEAR(easeCurve(0.0, k), 0.0, 1e-12);
        EXPECT_NEAR(easeCurve(1.0, k), 1.0, 1e-12);
        double previous = 0.0;
        for (int i = 1; i <= 20; ++i) {
            const double v = easeCurve(i / 20.0, k);
            EXPECT_GE(v, previous);
            previous = v;
        }
    }
}

TEST(Curves, PluckWave) {
    EXPECT_EQ(pluckWave(-1.0, 50.0), 0.0);
    EXPECT_EQ(pluckWave(0.00009, 50.0), 0.0);
    const double x = 0.02;
    EXPECT_NEAR(pluckWave(x, 50.0), (1.01 - x) * std::sin(x * 50.0 * M_PI + 28.0 * x + 0.5), 1e-12);
    // From x = 1/28 on the phase offset is saturated, and the envelope decays to 0.01.
    EXPECT_NEAR(pluckWave(1.0, 20.0), 0.01 * std::sin(20.0 * M_PI + 1.5), 1e-12);
}

}  // namespace
