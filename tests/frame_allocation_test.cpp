// The per-frame path allocates nothing once its working space has grown:
// frames of both halves drawn a second time take no memory from operator new.
#include <gtest/gtest.h>

#include <string>

#include "show_session.h"
#include "support/allocation_counter.h"
#include "support/baked_data.h"
#include "support/test_show_data.h"

namespace {

TEST(FrameAllocations, FramesOfBothHalvesAllocateNothingOnceWarm) {
    ASSERT_FALSE(bakedData().empty());
    ScopedWorkingDirectory data(bakedData());
    ShowSession session;
    std::string error;
    ASSERT_TRUE(openShowSession(session, 96, 64, false, "frame allocations", error)) << error;
    // Each time from the start of the show, as the capture tool draws it.
    const double times[] = {10, 40, 70, 100, 125, 140, 150, 170, 190, 210, 225, 240};
    const auto drawFrames = [&] {
        rewindShowSession(session);
        for (double t : times) {
            drawFrameAtShowTime(session, t);
        }
    };
    drawFrames();  // the warm-up: the figures' working space grows to size
    const uint64_t before = allocationCount();
    drawFrames();
    const uint64_t allocated = allocationCount() - before;
    EXPECT_EQ(allocated, 0u);
    closeShowSession(session);
}

}  // namespace
