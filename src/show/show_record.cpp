/*
 * Turns spectrum bins 230 and 2, offset and clamped, into treble and squared bass.
 */
#include "show/show_record.h"

#include "base/curves.h"

double showTreble(const Show& show) {
    return clampUnit(show.spectrum[230] - 0.03);
}

double showBass(const Show& show) {
    const double b = clampUnit(show.spectrum[2] - 0.2);
    return b * b;
}
