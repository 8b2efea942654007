#include "music/timeline.h"

// Show time -> music time, from integrating the show clock's warp with
// millisecond steps from show time -3 at music time 0.
const ShowMoment showMoments[] = {
    {"show clock starts", -3.0, 0.0},
    {"tint fully open", 8.5, 11.454},
    {"tint gone", 13.09, 16.026},
    {"title card", 26.0, 28.884},
    {"strands grow", 39.0, 41.413},
    {"rope bundles", 48.0, 49.614},
    {"clockwork", 55.0, 55.993},
    {"swarm leaves", 95.0, 91.492},
    {"gadgets stop", 110.0, 104.686},
    {"scissors", 125.0, 118.896},
    {"turn of the halves", 141.0, 134.176},
    {"second world", 147.0, 139.449},
    {"camera turned", 152.7, 144.929},
    {"climb", 196.0, 185.575},
    {"falling shapes", 211.0, 200.515},
    {"tower rises", 218.0, 207.487},
    {"slow-down", 225.0, 214.459},
    {"slow-down ends", 232.0, 223.110},
    {"closing fade", 240.4, 231.816},
    {"black", 244.95, 236.348},
};
const int showMomentCount = sizeof showMoments / sizeof showMoments[0];

double musicTimeOfShowTime(double showTime) {
    const ShowMoment* m = showMoments;
    if (showTime <= m[0].showTime) {
        return m[0].musicTime + (showTime - m[0].showTime) / 1.004;
    }
    for (int i = 1; i < showMomentCount; ++i) {
        if (showTime <= m[i].showTime) {
            const double f = (showTime - m[i - 1].showTime) / (m[i].showTime - m[i - 1].showTime);
            return m[i - 1].musicTime + f * (m[i].musicTime - m[i - 1].musicTime);
        }
    }
    const ShowMoment& last = m[showMomentCount - 1];
    return last.musicTime + (showTime - last.showTime) / 1.004;
}

// Bar b starts at music time 0.2 + (1 + 4b) / 1.5 s.
const MusicSection musicSections[] = {
    {"opening", 0, "show clock starts"},   // 0.87 s: pads only while the tint opens
    {"awakening", 4, "tint fully open"},   // 11.53 s: bells and plucks
    {"hats", 10, "title card"},            // 27.53 s: hi-hats by the title card
    {"groove", 15, "strands grow"},        // 40.87 s: kick and bass
    {"break", 34, "swarm leaves"},         // 91.53 s: thinner
    {"return", 39, "gadgets stop"},        // 104.87 s: groove again, building
    {"turn", 50, "turn of the halves"},    // 134.20 s: the big hit
    {"second world", 52, "second world"},  // 139.53 s: fuller, a tone higher
    {"climb", 69, "climb"},                // 184.87 s: rising build
    {"finale", 75, "falling shapes"},      // 200.87 s: everything
    {"outro", 84, "slow-down ends"},       // 224.87 s: thinning out
    {"fade", 87, "closing fade"},          // 232.87 s: the last chord fades with the picture
};
const int musicSectionCount = sizeof musicSections / sizeof musicSections[0];

int sectionAtBar(int bar) {
    int index = 0;
    for (int i = 0; i < musicSectionCount; ++i) {
        if (musicSections[i].firstBar <= bar) {
            index = i;
        }
    }
    return index;
}
