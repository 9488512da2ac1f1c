// The soak's verdict on frame costs: a high percentile and a cap on any one frame, not the single
// dearest frame (which a busy machine moves, whatever the game does).
#include "app/automation/Soak.h"
#include "tests/app/RunProgram.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using lanerunner::FrameCosts;
using lanerunner::SoakLimits;
using lanerunner::SoakReport;

struct Frames {
    std::uint64_t usual; // frames at 0.3 ms
    std::uint64_t dear;  // frames at `dearCost`
    double dearCost;
};

SoakReport reportOf(const Frames& f) {
    SoakReport report;
    for (std::uint64_t i = 0; i < f.usual; ++i) report.frameCosts.add(0.3);
    for (std::uint64_t i = 0; i < f.dear; ++i) report.frameCosts.add(f.dearCost);
    report.frames = f.usual + f.dear;
    report.worstFrameMilliseconds = f.dear ? f.dearCost : 0.3;
    report.worstFrame = report.frames;
    return report;
}

TEST(Soak, FramesAreJudgedByTheirPercentileAndAnyOneFrameByAWholeFrameTime) {
    constexpr std::uint64_t kDay = 24 * 60 * 60 * 60; // 24 game hours at 60 frames a second
    struct Case {
        Frames frames;
        double percentile; // the 99.99th, in ms
        bool passes;
    } cases[] = {
        {{kDay - 1, 1, 3.2}, 0.3, true},     // one frame stretched by a busy machine failed a day's soak
        {{kDay - 518, 518, 2.4}, 0.3, true}, // 518 of 5,184,000: still within one in ten thousand
        {{kDay - 519, 519, 2.4}, 2.4, false},
        {{kDay - 1, 1, 20}, 0.3, false}, // a frame dearer than a 60 Hz frame is a fault by itself
        {{3599, 1, 1.5}, 1.5, false},    // a minute's soak has too few frames to leave one out
        {{10'000, 0, 0}, 0.3, true},
        {{0, 0, 0}, 0, true},
    };
    const SoakLimits limits;
    for (const Case& c : cases) {
        const SoakReport report = reportOf(c.frames);
        const std::string what = std::to_string(c.frames.dear) + " frames of " + std::to_string(c.frames.dearCost);
        EXPECT_NEAR(report.frameCosts.percentile(limits.framePercentile), c.percentile, 1e-9) << what;
        EXPECT_EQ(report.failures(limits).empty(), c.passes) << what;
        const nlohmann::json line = report.toJson(limits);
        EXPECT_EQ(line["passed"], c.passes) << what;
        EXPECT_EQ(line["worstFrameMs"], report.worstFrameMilliseconds) << "the worst frame is still reported";
        EXPECT_NEAR(line["percentileFrameMs"].get<double>(), c.percentile, 1e-9) << what;
    }
}

TEST(Soak, APercentileIsRoundedUpToItsStepAndNeverPastTheDearestFrame) {
    FrameCosts costs;
    for (double ms : {0.101, 0.5, 0.2, 250.0}) costs.add(ms);
    EXPECT_NEAR(costs.percentile(0.25), 0.11, 1e-9) << "0.101 is counted in the step up to 0.11";
    EXPECT_NEAR(costs.percentile(0.75), 0.5, 1e-9);
    EXPECT_EQ(costs.percentile(1), 250.0) << "past the counted steps: the dearest frame itself";
    FrameCosts one;
    one.add(0.123);
    EXPECT_EQ(one.percentile(0.9999), 0.123);
}

// A first start's questions are answered by the bot's presses too; only the runs are games. Each run
// loads one interstitial (the soak's network always fills), which counts them apart.
TEST(Soak, OnlyRealGamesCountAsGamesStarted) {
    const auto folder = std::filesystem::temp_directory_path() / ("lanerunner-soak-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    for (const char* start : {"a first start, with the questions", "a later start"}) {
        const auto soak = testing_support::runProgramAsGiven("--soak 0.25 --seed 3 --data-dir " + folder.string(), "");
        std::istringstream lines(soak.output);
        nlohmann::json report;
        int runs = 0;
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("{") && line.find("\"gamesStarted\"") != std::string::npos)
                report = nlohmann::json::parse(line);
            if (line.find("Interstitial ad loaded") != std::string::npos) ++runs;
        }
        // Its verdict is left alone: a short soak on a busy machine may find a frame too slow.
        ASSERT_TRUE(report.contains("gamesStarted")) << start << ": " << soak.output;
        EXPECT_GE(runs, 1) << start;
        EXPECT_EQ(report["gamesStarted"], runs) << start;
    }
    std::filesystem::remove_all(folder);
}

} // namespace
