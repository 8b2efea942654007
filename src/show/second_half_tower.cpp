// The rising tower: levels of mirrored curling arms that grow in one second,
// swell, sway, lift off from 222 s and rush upwards from 233 s.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/curves.h"
#include "effects/wheel_arm.h"
#include "render/draw_helpers.h"
#include "show/second_half_counts.h"
#include "show/second_half_layers.h"

namespace {

// A small constant twist added to the tower's turn.
constexpr double kTowerTwist = 0.05;

// The pivot that the tower turns and swells about. placeTower moves to this point, applies its
// transforms and then moves back, so the rotation and scaling happen around it and not around the
// origin.
constexpr double kPivotX = 470.0;
constexpr double kPivotY = 1449.5;

void placeTower(double t) {
    const double lift = easeCurve(ramp(t, 227.0, 0.1), 1.0);
    // Zero until 233 s, then it grows linearly and is squared into y. For example, at t = 235 the
    // value is 2.5 · 2 = 5, which adds 25 units of height.
    const double rush = 2.5 * std::max(t - 233.0, 0.0);
    // A sinking term that wobbles with sin(3t), a steady climb of 8.4 per second counted from 222
    // s, and the lift and rush terms.
    const double y = 10.0 - 88.0 * easeCurve(ramp(t, 220.0, 0.17) + 0.09 * std::sin(3.0 * t), 1.0) +
                     8.4 * (t - 222.0) + 60.0 * lift + rush * rush - 48.0;
    // The sine of pi times the ramp is clamped to [0, 1] before easing. The scale is therefore 1.1
    // plus 3.55 times the eased value.
    const double swell =
        3.55 *
            easeCurve(std::clamp(std::sin(std::numbers::pi * ramp(t, 224.0, 0.1)), 0.0, 1.0), 1.0) +
        1.1;
    glTranslated(kPivotX, kPivotY, 0.0);
    glTranslated(10.0 * std::sin(0.6 * t), y, 1.8);
    // The (y + 30) term tilts the tower with its height, and the (1 - lift) factor fades that tilt
    // out as the lift completes.
    glRotated(10.0 * std::sin(0.4 * t) + (y + 30.0) * (1.0 - lift) * 0.3 + kTowerTwist, 0.0, 0.0,
              1.0);
    glScaled(swell, swell, 1.0);
    glTranslated(-kPivotX, -kPivotY, 0.0);
}

void drawTowerLevel(const SceneFrame& frame, int c) {
    const double t = frame.t;
    const double y = 1442.0 + 2.5 * c;
    // Integer division narrows the arms' offset from the pivot level by level: c = 0–2 gives 4, c
    // = 3–5 gives 3, c = 6–8 gives 2 and c = 9 gives 1.
    const int side = (9 - c) / 3 + 1;
    const double phase = 0.3 * (0.1 * c - 34.0 * t);
    const bool top = c == 9;
    // Each level draws the arm twice. The second copy is reflected in x by the -1 scale about its
    // own offset point.
    for (const double mirror : {1.0, -1.0}) {
        glPushMatrix();
        glTranslated(kPivotX - mirror * side, y, 0.0);
        glScaled(mirror, 1.0, 1.0);
        bindSlot(frame, TextureSlot::pattern);
        growingWheelArm(frame.random, phase, top, 0.0, frame.show.scratch.armLine);
        glPopMatrix();
    }
    // Levels 1, 4 and 7 also get a mirrored pair of half-size short arms, flipped upside down.
    if (c == 1 || c == 4 || c == 7) {
        for (const double mirror : {1.0, -1.0}) {
            glPushMatrix();
            glTranslated(kPivotX, 1444.8 + 2.5 * c, 0.0);
            glScaled(0.5 * mirror, -0.5, 0.5);
            glTranslated(-10.0, 0.0, 0.0);
            bindSlot(frame, TextureSlot::pattern);
            shortWheelArm(frame.random, 0.3 * (0.1 * c + t - 16.0), false,
                          frame.show.scratch.armLine);
            glPopMatrix();
        }
    }
}

}  // namespace

void drawRisingTower(const SceneFrame& frame) {
    const int levels = towerLevelCount(frame.t, frame.show.towerStart);
    // The fixed seed gives every frame the same random draws for the arms. Depth writes are off,
    // so the arms are tested against existing depth but do not hide one another.
    showSeed(frame.random, 12342354);
    setDrawState({.depthTest = Toggle::on});
    glDepthMask(GL_FALSE);
    glPushMatrix();
    placeTower(frame.t);
    for (int c = 0; c < levels; ++c) {
        drawTowerLevel(frame, c);
    }
    glPopMatrix();
    glDepthMask(GL_TRUE);
    setDrawState({.depthTest = Toggle::off});
}
