#include <gtest/gtest.h>

#include <cmath>

#include "base/curves.h"
#include "show/show_camera.h"
#include "show/show_clock.h"

namespace {

TEST(ShowClock, WarpFactorsOverTheShow) {
    struct Case {
        double t;
        double factor;
    };
    const Case cases[] = {
        {0.0, 1.004},
        {29.9, 1.004},
        {38.4, 1.004 * 1.093},  // the second window fully open
        {59.9, 1.004 * 1.093},
        {70.0, 1.004 * 1.036 * 1.093},
        {141.3, 1.004 * 1.036 * 1.59},  // the turn of the halves
        {228.0, 1.004 * 0.77},          // the slow stretch near the end
        {300.0, 1.004},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(warpFrameStep(c.t, 0.01) / 0.01, c.factor, 1e-9) << c.t;
    }
    EXPECT_EQ(warpFrameStep(100.0, 0.0), 0.0);
}

TEST(ShowClock, OpeningTintAndClosingFade) {
    Rgb colour;
    ASSERT_TRUE(openingTint(0.0, colour));
    EXPECT_FLOAT_EQ(colour.r, 1.0f);
    EXPECT_FLOAT_EQ(colour.g, 0.5f);
    EXPECT_FLOAT_EQ(colour.b, 0.5f);
    ASSERT_TRUE(openingTint(13.0, colour));
    EXPECT_FALSE(openingTint(13.1, colour));

    EXPECT_FALSE(closingFade(240.4, 240.4, 0.22, colour));
    ASSERT_TRUE(closingFade(242.0, 240.4, 0.22, colour));
    EXPECT_NEAR(colour.r, 1.0 - 1.6 * 0.22, 1e-6);
    ASSERT_TRUE(closingFade(244.95, 240.4, 0.22, colour));
    EXPECT_EQ(colour.g, 0.0f);
    ASSERT_TRUE(closingFade(400.0, 240.4, 0.22, colour));
    EXPECT_EQ(colour.b, 0.0f);
}

TEST(ShowCamera, PathAlongBothWorlds) {
    RandomGenerator g;
    for (double t : {-3.0, 0.0, 50.0, 100.0, 145.9}) {
        const Camera c = showCameraAt(t, g);
        EXPECT_EQ(c.eye.x, 12.0f) << t;
        EXPECT_FLOAT_EQ(c.eye.y, static_cast<float>(8 * t - 125)) << t;
        EXPECT_EQ(c.centre.z, 0.0f);
        EXPECT_EQ(c.eye.tag, kVecPoint);
    }
    // Backed away by the full 7.8 units in the middle of the first half.
    EXPECT_FLOAT_EQ(showCameraAt(100.0, g).eye.z, 65.8f);
    EXPECT_FLOAT_EQ(showCameraAt(10.0, g).eye.z, 58.0f);
    for (double t : {152.8, 170.0, 195.9}) {
        const Camera c = showCameraAt(t, g);
        EXPECT_FLOAT_EQ(c.eye.x, static_cast<float>(8 * (t - 146))) << t;
        EXPECT_EQ(c.eye.x, c.centre.x);
    }
    // The climb at the end: near x = 474, rising 12 units a second from 198 s.
    const Camera top = showCameraAt(220.0, g);
    EXPECT_NEAR(top.eye.x, 474.0f, 3.0f);
    EXPECT_NE(top.eye.x, 474.0f);  // shaking
    EXPECT_NEAR(top.eye.y, 1344.0f, 1e-3f);
    // Every impulse has rung out long before the end.
    EXPECT_NEAR(showCameraAt(240.0, g).eye.x, 474.0f, 0.03f);
}

TEST(ShowCamera, ShakesReseedAndRingOut) {
    RandomGenerator g;
    showSeed(g, 5);
    const Camera a = showCameraAt(230.0, g);
    const uint32_t after = g.state;
    showSeed(g, 99);
    const Camera b = showCameraAt(230.0, g);
    EXPECT_EQ(g.state, after);  // the camera reseeds, so the prior state does not matter
    EXPECT_EQ(a.eye.x, b.eye.x);
    // Before 204 s no impulse has started: the camera is exactly on its blend.
    const double t2 = easeCurve(ramp(203.0, 196, 0.12), 1);
    EXPECT_NEAR(showCameraAt(203.0, g).eye.x, 456.0 + 18.0 * t2, 1e-3);
}

TEST(ShowCamera, LightAndFieldOfView) {
    Camera c;
    c.eye = makeVec(20, 0, 6);
    const Camera light = lightCameraFor(c);
    // (12, 0, 6) has length 13.416...; scaled to 23.
    EXPECT_NEAR(std::hypot(light.eye.x, light.eye.z), 23.0, 1e-4);
    EXPECT_NEAR(light.eye.x / light.eye.z, 2.0, 1e-5);
    EXPECT_EQ(light.centre.x, c.centre.x);
    Camera atLight = c;
    atLight.eye = makeVec(8, 0, 0);
    EXPECT_EQ(lightCameraFor(atLight).eye.x, 0.0f);  // a zero direction stays zero

    EXPECT_NEAR(fovOffsetFor(1280, 720), 0.0, 1e-3);
    EXPECT_NEAR(fovOffsetFor(1024, 768), 6.0, 0.01);
}

}  // namespace
