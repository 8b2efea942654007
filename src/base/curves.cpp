/*
 * Pure envelope functions of their arguments; none reads a clock or any other state.
 */
#include "base/curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double clampUnit(double x) {
    return std::clamp(x, 0.0, 1.0);
}

double ramp(double showTime, double a, double k) {
    return clampUnit((showTime - a) * k);
}

double easeCurve(double x, double k) {
    const double c = (std::cos(std::numbers::pi * x) + 1.0) / 2.0;
    return std::pow(1.0 - std::pow(c, (k - 1.0) / 2.0 + 1.0), k);
}

double pluckWave(double x, double k) {
    if (x < 0.0001) {
        return 0.0;
    }
    // The amplitude falls from 1.01 to 0.01 over x in [0, 1], while the phase offset rises from
    // 0.5 to 1.5 as x goes to 1/28 and then holds.
    return (1.01 - x) * std::sin(x * k * std::numbers::pi + clampUnit(28.0 * x) + 0.5);
}
