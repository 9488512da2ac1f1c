// The run as a player plays it: the program runs a script headless with seed 1, one dump a frame,
// and the frames are read as a player would see them (the runner's state, the sounds).
#include "tests/app/RunProgram.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lanerunner {
namespace {

// Runs `lines` with seed 1; `dumpFrames` frames follow, each dumped.
std::vector<nlohmann::json> playSeedOne(const std::string& lines, int dumpFrames) {
    const auto script = std::filesystem::temp_directory_path() /
                        ("lanerunner-played-run-" + std::to_string(getpid()) + "-" +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
    {
        std::ofstream out(script);
        out << lines;
        for (int i = 0; i < dumpFrames; ++i) out << "frames 1\ndump\n";
    }
    const auto outcome = testing_support::runProgram("--seed 1 --script " + script.string());
    std::filesystem::remove(script);
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    std::vector<nlohmann::json> dumps;
    std::istringstream in(outcome.output);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] == '{') dumps.push_back(nlohmann::json::parse(line));
    }
    return dumps;
}

std::string state(const nlohmann::json& dump) { return dump["animation"]["Player"].get<std::string>(); }

TEST(PlayedRun, ALavaTouchAfterTheChaserWindowStumblesIntoTheLavaStateAndStaysInIt) {
    // Seed 1 lays lava-and-bar third: lava in the left lane about 40 units on, reached after the
    // first 5 s when the runner moves left at 4.5 s and runs on.
    const auto dumps = playSeedOne("scene main\nwait 4.5\nswipe left\n", 90);
    ASSERT_EQ(dumps.size(), 90u);
    bool laid = false;
    for (const auto& segment : dumps[0]["track"]["obstacles"]) laid |= segment["template"] == "lava-and-bar";
    ASSERT_TRUE(laid) << "the layout this test reads: " << dumps[0]["track"];

    size_t touch = 0;
    for (size_t i = 1; i < dumps.size() && !touch; ++i) {
        const bool before = dumps[i - 1]["fields"]["Controller"]["zombieFollow"];
        if (!before && dumps[i]["fields"]["Controller"]["zombieFollow"]) touch = i;
    }
    ASSERT_NE(touch, 0u) << "the runner reached the lava after the chaser window";
    EXPECT_EQ(dumps[touch]["zombie"]["shown"], true);
    for (size_t i = touch; i < dumps.size(); ++i) {
        EXPECT_EQ(state(dumps[i]), "Lava") << "frame " << dumps[i]["frame"] << ", " << i - touch << " after the touch";
    }
}

TEST(PlayedRun, PressesOnShownControlsAreNotSwipes) {
    struct Case {
        const char* name;
        const char* taps;
    } cases[] = {
        {"pause", "tap isPause\n"},
        {"pause then continue", "tap isPause\nwait 1\ntap isContinue\n"},
        {"pause, continue, pause again", "tap isPause\nwait 1\ntap isContinue\nwait 0.5\ntap isPause\n"},
        {"pause then restart", "tap isPause\nwait 1\ntap Canvas/PausePanel/PauseBox/isRestart\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // After the first seconds, on the straight floor segments: nothing else makes a swipe sound.
        const auto dumps = playSeedOne(std::string("scene main\nwait 1\n") + c.taps, 40);
        ASSERT_EQ(dumps.size(), 40u);
        for (const auto& d : dumps) {
            for (const auto& sound : d["sounds"]) EXPECT_NE(sound, "Swipe") << "frame " << d["frame"];
            EXPECT_EQ(state(d), "Run") << "frame " << d["frame"];
            EXPECT_EQ(d["fields"]["Controller"]["iRoll"], false) << "frame " << d["frame"];
            EXPECT_NEAR(d["player"][0].get<double>(), 0.0, 1e-4) << "frame " << d["frame"];
        }
    }
}

} // namespace
} // namespace lanerunner
