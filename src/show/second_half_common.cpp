/*
 * Hop shapes and random-draw burners shared by the second-half layers. Each hop shape reads only
 * the fractional beat of its phase, so hopHeight(2.35) takes f = 0.35 and returns 1 - 2 * 0.25 =
 * 0.5. The burn helpers evaluate draws and throw the values away. They only advance the generator
 * by as many draws as the drawing would, so later random layouts stay in step.
 */
#include <GL/gl.h>

#include <cmath>

#include "base/counts.h"
#include "show/second_half_layers.h"

double fractionalPart(double x) {
    // Using floor keeps negative phases in [0, 1): -0.25 gives 0.75.
    return x - std::floor(x);
}

double hopHeight(double phase) {
    const double f = fractionalPart(phase);
    if (f < 0.1) {
        return 10.0 * f;
    }
    if (f < 0.6) {
        return 1.0 - 2.0 * (f - 0.1);
    }
    return 0.0;
}

double hangingHopHeight(double phase) {
    const double f = fractionalPart(phase);
    if (f < 0.1) {
        return 10.0 * f;
    }
    if (f < 0.2) {
        return 1.0;
    }
    if (f < 0.6) {
        return 1.0 - 2.5 * (f - 0.2);
    }
    return 0.0;
}

double jitterWindow(RandomGenerator& g, double t, double base, double spread, double rate) {
    return jitterRamp([&] { return (t - base - spread * frand(g)) * rate; });
}

void burnJitterDraws(RandomGenerator& g, int rounds, double t, double base, double spread,
                     double rate) {
    for (int i = 0; i < rounds; ++i) {
        jitterWindow(g, t, base, spread, rate);
    }
}

void burnBodyDraws(RandomGenerator& g, double t) {
    const auto opened = [t](double u) { return t - 140.0 - 80.0 * u; };
    for (int round = 0; round < 100; ++round) {
        double v = 0.0;
        // Before 140 s opened is always negative, so v stays 0 and every round takes exactly three
        // draws, 300 in all.
        if (opened(frand(g)) >= 0.0) {
            v = opened(frand(g));
        }
        if (frand(g) < v) {
            frand(g);
        } else if (opened(frand(g)) >= 0.0) {
            frand(g);
        }
    }
}
