/*
 * Moves the show clock by warped steps and answers questions about those steps. It also computes
 * the opening and closing overlay colours from show time.
 */
#include "show/show_clock.h"

#include <algorithm>

#include "base/curves.h"

void advanceShowClock(ShowClock& clock, double dt) {
    // The step phase moves with real time; only the show time is warped.
    clock.stepPhase += 1.5 * dt;
    clock.showTime += warpFrameStep(clock.showTime, dt);
}

void rewindShowClock(ShowClock& clock) {
    clock = ShowClock{};
}

double stepToShowTime(const ShowClock& clock, double showTime) {
    // Divides by the step that one real second would make at the current time. A negative distance
    // is clamped to zero.
    return std::max(0.0, (showTime - clock.showTime) / warpFrameStep(clock.showTime, 1.0));
}

bool stepStaysBefore(const ShowClock& clock, double dt, double showTime) {
    return clock.showTime + warpFrameStep(clock.showTime, dt) < showTime;
}

double warpFrameStep(double showTime, double dt) {
    auto r = [showTime](double a, double k) { return ramp(showTime, a, k); };
    const double f1 = 1.0 + 0.036 * (r(60, 0.1) - r(155, 0.12));
    const double f2 = 1.0 + 0.093 * (r(30, 0.12) - r(110, 0.2));
    const double f3 = 1.0 + 0.088 * (r(153, 0.2) - r(181, 0.2));
    const double f4 = 1.0 - 0.23 * (r(225, 0.4) - r(232, 0.4));
    const double f5 = 1.0 + 0.59 * (r(140.5, 2) - r(142.1, 2));
    // The 1.004 factor makes the clock run 0.4% fast overall. Only f4 subtracts, which gives the
    // slower stretch between 225 s and 232 s.
    return dt * 1.004 * f1 * f2 * f3 * f4 * f5;
}

bool openingTint(double showTime, Rgb& colour) {
    const double a = ramp(showTime, -3, 0.4);
    const double b = ramp(showTime, 4, 0.11);
    // Written as a negated comparison, so a NaN also returns false.
    if (!(b < 0.99999)) {
        return false;
    }
    // Green and blue share the value (b + 0.5) · a, while red is a alone.
    const float rest = static_cast<float>((b + 0.5) * a);
    colour = Rgb{static_cast<float>(a), rest, rest};
    return true;
}

bool closingFade(double showTime, double fadeStart, double fadeRate, Rgb& colour) {
    const double v = 1.0 - ramp(showTime, fadeStart, fadeRate);
    if (!(v < 0.99999)) {
        return false;
    }
    colour = Rgb{static_cast<float>(v), static_cast<float>(v), static_cast<float>(v)};
    return true;
}
