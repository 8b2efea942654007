/*
 * Turns show time into the number of passes each counted loop of the second half makes. Each count
 * scales an envelope of t, built from ramp differences or clamped ramps, and hands it to
 * envelopeCount. The window tests return zero outside a layer's span, and the min caps bound the
 * figure indices the rows loop over.
 */
#include <algorithm>

#include "base/counts.h"
#include "base/curves.h"
#include "show/second_half_counts.h"

int fallingShapeCount(double t) {
    return envelopeCount((ramp(t, 211.0, 0.3) - ramp(t, 238.0, 0.3)) * 180.0);
}

int fallingPictureRows(double t) {
    if (!(t < 158.0)) {
        return 0;
    }
    // m climbs from 0 at 157 s to 1 at 158 s, so at 157.5 s the envelope is 4 * 0.5 = 2.
    const double m = clampUnit(t - 157.0);
    return envelopeCount(4.0 * (1.0 - m));
}

int firstTrailCount(double t) {
    return envelopeCount((ramp(t, 190.0, 0.25) - ramp(t, 218.0, 0.5)) * 200.0);
}

int secondTrailCount(double t) {
    if (!(t > 217.0 && t < 239.0)) {
        return 0;
    }
    return envelopeCount((ramp(t, 217.0, 0.25) - ramp(t, 235.0, 0.25)) * 200.0);
}

int firstGlitterCount(double t) {
    return envelopeCount(2000.0 * ramp(t, 169.0, 0.333));
}

int secondGlitterCount(double t) {
    return envelopeCount(500.0 * (1.0 - ramp(t, 184.0, 0.5)));
}

int towerLevelCount(double t, double towerStart) {
    return envelopeCount(10.0 * clampUnit(t - towerStart));
}

int armRowCount(double t) {
    return envelopeCount((1.0 - clampUnit(t - 155.0)) * 5.0);
}

int groupBFigureCount(double t) {
    if (!(t > 147.0 && t < 206.0)) {
        return 0;
    }
    // Figures j = 3, 4 while j < 3 + limit.
    return std::min(envelopeCount(2.0 * (clampUnit(t - 147.0) - clampUnit(t - 205.0))), 2);
}

int groupGFigureCount(double t) {
    if (!(t > 148.0)) {
        return 0;
    }
    // Figures j = 4, 5, ... while j < 4 (envelope + 1).
    const double envelope = (1.0 - clampUnit(t - 200.0)) * clampUnit(t - 148.0);
    // The cap of 4 keeps j at most 7 in the black row.
    return std::min(envelopeCount(4.0 * envelope), 4);
}
