#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/curves.h"
#include "music/timeline.h"

namespace {

// The show clock's warp of the frame pass: show time advances by the frame
// step times these factors, evaluated at the show time before the step.
double warp(double t) {
    return 1.004 * (1 + 0.036 * (ramp(t, 60, 0.1) - ramp(t, 155, 0.12))) *
           (1 + 0.093 * (ramp(t, 30, 0.12) - ramp(t, 110, 0.2))) *
           (1 + 0.088 * (ramp(t, 153, 0.2) - ramp(t, 181, 0.2))) *
           (1 - 0.23 * (ramp(t, 225, 0.4) - ramp(t, 232, 0.4))) *
           (1 + 0.59 * (ramp(t, 140.5, 2) - ramp(t, 142.1, 2)));
}

TEST(MusicTimeline, ShowMomentsAreWhereTheWarpedShowClockReachesThem) {
    // Run the show clock in 240 frames a second from -3 s at music time 0.
    const double step = 1.0 / 240.0;
    double show = -3.0;
    double music = 0.0;
    for (int i = 0; i < showMomentCount; ++i) {
        const ShowMoment& m = showMoments[i];
        while (show + step * warp(show) < m.showTime) {
            show += step * warp(show);
            music += step;
        }
        const double crossing = music + (m.showTime - show) / warp(show);
        EXPECT_NEAR(m.musicTime, crossing, 0.01) << m.name;
        EXPECT_NEAR(musicTimeOfShowTime(m.showTime), m.musicTime, 1e-9) << m.name;
    }
}

TEST(MusicTimeline, SectionsFollowEachOtherAndSitOnTheirCues) {
    for (int i = 0; i < musicSectionCount; ++i) {
        const MusicSection& s = musicSections[i];
        SCOPED_TRACE(s.name);
        if (i > 0) {
            EXPECT_GT(s.firstBar, musicSections[i - 1].firstBar);
        }
        const ShowMoment* cue = nullptr;
        for (int k = 0; k < showMomentCount; ++k) {
            if (std::string(showMoments[k].name) == s.cue) {
                cue = &showMoments[k];
            }
        }
        ASSERT_NE(cue, nullptr) << "unknown cue " << s.cue;
        EXPECT_LT(std::fabs(barTime(s.firstBar) - cue->musicTime), barTime(1) - barTime(0));
        EXPECT_EQ(sectionAtBar(s.firstBar), i);
    }
    EXPECT_LT(barTime(musicSections[musicSectionCount - 1].firstBar), musicLength);
    // The big hit at the turn of the halves lands on a bar's first beat.
    const double turnBar = (musicTimeOfShowTime(141.0) - barTime(0)) / (barTime(1) - barTime(0));
    EXPECT_NEAR(turnBar, std::round(turnBar), 0.02);
}

}  // namespace
