/*
 * Feeds present intervals to a watch and checks when it stops saying that the swap waits. A new
 * watch says true, a run of intervals far below the sync period turns it to false, and it stays
 * false until reset().
 */
#include "engine/render/SwapWatch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double kPeriod = 1.0 / 60.0;

TEST(SwapWatch, OnlyAFewPresentsInARowFarSoonerThanTheSyncMeanTheSwapDoesNotWait) {
    struct Case {
        const char* what;
        std::vector<double> intervals;
        bool waits;
    } cases[] = {
        {"presents at the refresh", {kPeriod, kPeriod, kPeriod, kPeriod}, true},
        {"a late frame, then the refresh", {2 * kPeriod, kPeriod, kPeriod}, true},
        {"short ones broken by a waited one", {0.002, 0.002, kPeriod, 0.002, 0.002}, true},
        {"a little early, as clocks drift", {0.9 * kPeriod, 0.9 * kPeriod, 0.9 * kPeriod, 0.9 * kPeriod}, true},
        {"a virtual display at hundreds a second", {0.0017, 0.0017, 0.0017}, false},
        {"once seen, paced frames do not undo it", {0.002, 0.002, 0.002, kPeriod, kPeriod}, false},
    };
    for (const Case& c : cases) {
        engine::SwapWatch watch;
        // The period is about 16.7 ms, so 2 ms is short and 0.9 of a period, 15 ms, is not. Two
        // short ones on each side of a full one do not add up.
        for (double interval : c.intervals) watch.presented(interval, kPeriod);
        EXPECT_EQ(watch.swapWaits(), c.waits) << c.what;
    }
}

TEST(SwapWatch, AChangedSyncIsWatchedAfresh) {
    engine::SwapWatch watch;
    for (int i = 0; i < engine::SwapWatch::kShortInARow; ++i) watch.presented(0.001, kPeriod);
    ASSERT_FALSE(watch.swapWaits());
    watch.reset();
    EXPECT_TRUE(watch.swapWaits());
}

} // namespace
