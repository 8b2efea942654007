// What the third group draws between its figures: the eyes, the airship, the
// dark shapes, the arm row and the man.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "base/curves.h"
#include "effects/blinking_eye.h"
#include "effects/wheel_arm.h"
#include "render/draw_helpers.h"
#include "render/screen_quad.h"
#include "show/resource_map.h"
#include "show/second_half_counts.h"
#include "show/second_half_layers.h"

void drawEyes(const SceneFrame& frame) {
    struct Eye {
        double x;
        double after, before;
    };
    static constexpr Eye kEyes[] = {{199.0, 156.0, 189.0}, {241.2, 155.0, 189.5}};
    for (const Eye& eye : kEyes) {
        if (!(frame.t > eye.after && frame.t < eye.before)) {
            continue;
        }
        showSeed(frame.random, 52345345);
        setDrawState({.texturing = Toggle::off});
        bindSlot(frame, TextureSlot::pattern);
        glPushMatrix();
        glTranslated(eye.x, 1091.6, 0.0);
        glScaled(0.8, 0.8, 0.8);
        blinkingEye(frame.random, 0.3 * frame.t);
        glPopMatrix();
    }
}

void drawAirship(const SceneFrame& frame) {
    const double t = frame.t;
    const double e = easeCurve(ramp(t, 143.0, 0.15), 1.0);
    const double x = 40.0 * std::max(0.2 * (t - 145.0) * e, 0.0);
    const double y = easeCurve(e, 1.0) + 0.1 * std::sin(0.6 * t);
    const double sway = 2.2 * std::sin(0.7 * t);
    bindSlot(frame, TextureSlot::airship);

    glColor4f(0.7f, 0.7f, 0.7f, 0.5f);
    glPushMatrix();
    glTranslated(x - 17.0, 30.0 * y + 1048.0, 0.0);
    setDrawState({.texturing = Toggle::on, .blend = Blend::shadow});
    drawQuad(sway, 23.0, 23.0);
    glPopMatrix();

    // The body tips its nose up from 197 s.
    glColor4f(0.7f, 0.7f, 0.7f, 1.0f);
    glPushMatrix();
    glTranslated(x - 20.0, 30.0 * y + 1050.0, 0.0);
    setBlendFactors(Blend::alpha);
    drawQuad(sway + 12.0 * ramp(t, 197.0, 0.12), 23.0, 23.0);
    glPopMatrix();
}

void drawDarkShapes(const SceneFrame& frame) {
    // The shapes carry no texture coordinates: drawn textured or blended they
    // would take the airship's alpha at one corner, so both are off here.
    setDrawState({.texturing = Toggle::off, .blending = Toggle::off});
    glColor3f(0.0f, 0.0f, 0.0f);
    if (frame.t < 161.0) {
        glPushMatrix();
        glTranslated(0.0, -51.2, 0.0);
        glTranslated(10.0, 1067.0, 20.0);
        glRotated(28.0, 0.0, 0.0, 1.0);
        glScaled(100.0, 100.0, 100.0);
        glCallList(kFeatherShape);
        glPopMatrix();
    }
    glPushMatrix();
    glTranslated(0.0, -51.2, 0.0);
    glTranslated(0.0, 583.0, 20.0);
    drawFlatRect(-300.0, 0.0, 300.0, 500.0);
    glPopMatrix();
}

void drawArmRow(const SceneFrame& frame) {
    const int arms = armRowCount(frame.t);
    showSeed(frame.random, 12342354);
    // The treble pushes the arms' phase back, so they jerk with the music.
    const double phase = 0.3 * frame.t - 1.8 * frame.treble;
    for (int i = 0; i < arms; ++i) {
        setDrawState({.texturing = Toggle::on});
        glPushMatrix();
        glTranslated(15.0 * i - 30.0, 1042.0, 20.0);
        bindSlot(frame, TextureSlot::pattern);
        glScaled(0.5, 0.5, 0.5);
        glRotated(90.0, 0.0, 0.0, 1.0);
        wheelArm(frame.random, phase, true, frame.show.scratch.armLine);
        glPopMatrix();
    }
}

void drawMan(const SceneFrame& frame) {
    // Printed into the painting as a negative.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glPushMatrix();
    glTranslated(297.6, 1034.0, 20.0);
    bindSlot(frame, TextureSlot::man);
    setDrawState({.texturing = Toggle::on, .blend = Blend::darken});
    drawQuad(0.0, 3.2, 3.4);
    glPopMatrix();
}
