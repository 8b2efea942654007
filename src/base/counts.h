#pragma once

#include "base/random.h"

// A clamp to [0, 1] whose argument is evaluated anew, with fresh random draws,
// each time it is read: first value; if at most 1 a second value (below 0
// gives 0); then a third (above 1 gives 1) and a fourth, returned unclamped.
// It so takes two, three or four evaluations, and every layout built on it
// depends on that count.
template <class Expression>
double jitterRamp(Expression&& expression) {
    const double first = expression();
    if (first <= 1.0) {
        if (expression() < 0.0) {
            return 0.0;
        }
    }
    if (expression() > 1.0) {
        return 1.0;
    }
    return expression();
}

// Number of rows a loop "for row = 0, 1, ... while row < limit" draws.
int envelopeCount(double limit);

// Throws away draws while the number taken is below count; returns how many.
int skipDraws(RandomGenerator& g, double count);
