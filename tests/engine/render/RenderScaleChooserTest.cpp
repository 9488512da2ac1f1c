#include "engine/render/RenderScaleChooser.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using engine::RenderScaleChooser;

constexpr double kBudget = 1.0 / 60.0;
constexpr double kStep = 1.0 / 60.0;

// Plays `seconds` of frames from `from`, each costing what `cost` says at the chooser's scale;
// returns the times of the changes.
std::vector<double> play(RenderScaleChooser& chooser, double from, double seconds,
                         const std::function<double(float)>& cost) {
    std::vector<double> changes;
    for (double t = from; t < from + seconds; t += kStep) {
        if (chooser.frame(cost(chooser.scale()), kBudget, t)) changes.push_back(t);
    }
    return changes;
}

// A frame of 2 ms that does not depend on pixels and `pixels` ms of pixels at full size.
std::function<double(float)> frameOf(double pixels) {
    return [pixels](float scale) { return (2.0 + pixels * scale * scale) / 1000.0; };
}

TEST(RenderScaleChooser, SettlesOnTheHighestScaleUnderSeventyPercentOfTheBudget) {
    struct Case {
        double pixelsMs;
        float settled;
    } cases[] = {
        {5.0, 1.0f},   // 7 ms at full size: well inside 11.7 ms
        {14.0, 0.75f}, // 16 ms at full size, 9.9 at 75%
        {30.0, 0.5f},  // 32 ms, 18.9, 9.5
        {60.0, 0.5f},  // nothing fits: the lowest
    };
    for (const Case& c : cases) {
        RenderScaleChooser chooser({1.0f, 0.75f, 0.5f});
        chooser.restart(0);
        play(chooser, 0, 30, frameOf(c.pixelsMs));
        EXPECT_FLOAT_EQ(chooser.scale(), c.settled) << c.pixelsMs << " ms of pixels";
    }
}

TEST(RenderScaleChooser, StaysHighWhereDrawingSmallerAndStretchingCostsMore) {
    RenderScaleChooser chooser({1.0f, 0.75f, 0.5f});
    chooser.restart(0);
    // 13 ms at full size, over the mark; the stretch adds 3 ms to anything smaller.
    const auto cost = [](float scale) { return (scale < 1.0f ? 16.0 : 13.0) / 1000.0; };
    const std::vector<double> changes = play(chooser, 0, 50, cost);
    EXPECT_FLOAT_EQ(chooser.scale(), 1.0f);
    EXPECT_EQ(changes.size(), 2u) << "one try below, and back";
}

TEST(RenderScaleChooser, ChangesNeverInTheFirstSecondAndAtMostOnceEveryFewSeconds) {
    RenderScaleChooser chooser({1.0f, 0.75f, 0.5f});
    chooser.restart(0);
    const std::vector<double> changes = play(chooser, 0, 20, frameOf(60.0));
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_GE(changes[0], RenderScaleChooser::kSettleSeconds + RenderScaleChooser::kLookSeconds - kStep);
    EXPECT_GE(changes[1] - changes[0], RenderScaleChooser::kLookSeconds);

    // A new run: the scale is kept, and its first second's dear frames change nothing.
    chooser.restart(100);
    EXPECT_TRUE(play(chooser, 100, RenderScaleChooser::kSettleSeconds, frameOf(200.0)).empty());
}

TEST(RenderScaleChooser, ComesBackUpWhenFramesGetCheaperAndDoesNotSwing) {
    RenderScaleChooser chooser({1.0f, 0.75f, 0.5f});
    chooser.restart(0);
    play(chooser, 0, 20, frameOf(30.0));
    ASSERT_FLOAT_EQ(chooser.scale(), 0.5f);
    // 12 ms at full size, just over the mark; 7.6 at 75%: up once, then it stays.
    const std::vector<double> changes = play(chooser, 20, 60, frameOf(10.0));
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_FLOAT_EQ(chooser.scale(), 0.75f);
    play(chooser, 80, 20, frameOf(4.0));
    EXPECT_FLOAT_EQ(chooser.scale(), 1.0f);
}

} // namespace
