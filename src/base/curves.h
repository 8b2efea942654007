#pragma once

// The envelopes every scene is built from. Each takes the show time it reads
// explicitly, so there is exactly one show clock and no copies of it.

// (t - a) * k clamped to [0, 1]: 0 before a, 1 from a + 1/k on.
double ramp(double showTime, double a, double k);

// (1 - c^((k - 1)/2 + 1))^k with c = (cos(pi x) + 1) / 2; with k = 1 the
// cosine ease from 0 at x = 0 to 1 at x = 1.
double easeCurve(double x, double k);

// A decaying oscillation over x in [0, 1] with k half-periods; zero before x
// reaches 0.0001.
double pluckWave(double x, double k);

double clampUnit(double x);
