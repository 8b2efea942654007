#include "base/counts.h"

#include <cmath>

int envelopeCount(double limit) {
    if (!(limit > 0.0)) {
        return 0;
    }
    // Guard the conversion; no scene draws anywhere near this many rows.
    if (limit > 1e9) {
        return 1000000000;
    }
    return static_cast<int>(std::ceil(limit));
}

int skipDraws(RandomGenerator& g, double count) {
    const int draws = envelopeCount(count);
    for (int i = 0; i < draws; ++i) {
        nextRandom(g);
    }
    return draws;
}
