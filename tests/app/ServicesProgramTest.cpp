// The services as the program runs them: headless runs fail every ad load with exactly the game's
// error lines and nothing else; house ads when asked, also through a recording and its replay; the
// window's focus as script commands; the leaderboard from the menu's button.
#include "RunProgram.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What a run printed, split by kind and kept in printed order. Error lines are held twice, in
// errors and in lines, while dumps are in neither.
struct Output {
    std::vector<nlohmann::json> dumps;
    std::vector<std::string> errors;
    std::vector<std::string> lines;
};

// Sorts the program's output line by line. A dump is recognised by its opening brace, so it has to
// be printed on a single line.
Output read(const std::string& text) {
    Output o;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.front() == '{') {
            // A line that starts like a dump but isn't JSON throws, which fails the test instead
            // of being passed over.
            o.dumps.push_back(nlohmann::json::parse(line));
        } else {
            o.lines.push_back(line);
            if (line.starts_with("error: ")) o.errors.push_back(line);
        }
    }
    return o;
}

// A script in the temporary folder that lives as long as this object. The child process reads it
// by path, so the object must outlive the run.
struct ScriptFile {
    explicit ScriptFile(const std::string& text)
        : path(std::filesystem::temp_directory_path() /
               ("lanerunner-services-" + std::to_string(getpid()) + "-" + std::to_string(++count) + ".txt")) {
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the program is started.
        std::ofstream(path) << text;
    }
    ~ScriptFile() { std::filesystem::remove(path); }
    std::filesystem::path path;
    // Together with the process id this keeps names apart, both for several scripts in one test
    // program and for test programs running side by side.
    static inline int count = 0;
};

// Compares whole lines, so text added before or after the expected words counts as absent.
bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The menu, then a run that ends at once.
constexpr const char* kMenuThenGameOver =
    "scene menu\nframes 2\nscene main\nframes 2\nset Controller.iDie true\nframes 2\ndump\n";

TEST(ServicesProgram, HeadlessAdLoadsFailWithTheGamesErrorLinesOnly) {
    ScriptFile script(kMenuThenGameOver);
    const auto outcome = testing_support::runProgram("--script " + script.path.string());
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const Output o = read(outcome.output);
    const std::string why = "no fill: the local ad network is set to fail every load";
    // Comparing the full list checks three things at once: both messages, their order with the app
    // open ad first, and that there is no further error line.
    EXPECT_EQ(o.errors, (std::vector<std::string>{"error: app open ad failed to load an ad with error : " + why,
                                                  "error: interstitial ad failed to load an ad with error : " + why}));
    EXPECT_TRUE(has(o.lines, "Push notifications initialised for application 00000000-0000-0000-0000-000000000000"));
    ASSERT_EQ(o.dumps.size(), 1u);
    EXPECT_EQ(o.dumps[0]["ui"]["GameOverPanel"], true);
    // The key must be missing altogether. A false value would mean that the ad object was made and
    // then hidden.
    EXPECT_FALSE(o.dumps[0]["ui"].contains("HouseAd"));
}

// A recording keeps the ad network, so its replay shows the same house ad.
TEST(ServicesProgram, HouseAdsWhenAskedAlsoInAReplay) {
    ScriptFile script(kMenuThenGameOver);
    const auto recording =
        std::filesystem::temp_directory_path() / ("lanerunner-services-" + std::to_string(getpid()) + ".rec");
    // The seed makes the run repeatable, which lets the checks below name the exact ads. The
    // network and the script are given here and not to the replay.
    const auto outcome = testing_support::runProgram("--ads house --seed 4 --record " + recording.string() +
                                                     " --script " + script.path.string());
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const Output o = read(outcome.output);
    EXPECT_TRUE(o.errors.empty()) << outcome.output;
    EXPECT_TRUE(has(o.lines, "App open ad loaded with response : house ad mission-Egg"));
    EXPECT_TRUE(has(o.lines, "Interstitial ad loaded with response : house ad mission-Bomb"));
    // at() throws if the run printed no dump, where operator[] on an empty vector would be
    // undefined.
    EXPECT_EQ(o.dumps.at(0)["ui"]["HouseAd"], true);
    EXPECT_EQ(o.dumps.at(0)["labels"]["HouseAdBody"], "Collect 50 bombs on your runs");

    // Only the recording is passed. Status 0 means that the replay reached the recorded end state,
    // in which the house ad is shown.
    const auto replayed = testing_support::runProgram("--replay " + recording.string());
    EXPECT_EQ(replayed.status, 0) << replayed.output;
    std::filesystem::remove(recording);
}

// Three dumps tell the story: just after focus is lost, 30 frames after it came back, and in the
// menu with the leaderboard open.
TEST(ServicesProgram, LosingFocusPausesTheRunAndTheLeaderboardOpensFromTheMenu) {
    ScriptFile script("prefs set HighScore float 123.5\nscene menu\nframes 2\n"
                      "scene main\nframes 10\nfocus lost\nframes 1\ndump\nfocus gained\nframes 30\ndump\n"
                      "scene menu\nframes 2\ntap ShowLeaders\nframes 3\ndump\n");
    const auto outcome = testing_support::runProgram("--script " + script.path.string());
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const Output o = read(outcome.output);
    ASSERT_EQ(o.dumps.size(), 3u);
    // Both dumps must show the pause, so getting the focus back doesn't resume the run by itself.
    for (int i : {0, 1}) {
        EXPECT_EQ(o.dumps[i]["fields"]["GameControll"]["pause"], true);
        EXPECT_EQ(o.dumps[i]["ui"]["PausePanel"], true);
    }
    // Equal distances across the 30 frames show that the run really stood still, not just that the
    // panel was up.
    EXPECT_EQ(o.dumps[0]["fields"]["Controller"]["Distance"], o.dumps[1]["fields"]["Controller"]["Distance"]);
    EXPECT_TRUE(has(o.lines, "App State is Background"));
    EXPECT_TRUE(has(o.lines, "App State is Foreground"));
    // The one row is the player's own, with a score of 1240 after the script stored a HighScore of
    // 123.5.
    EXPECT_EQ(o.dumps[2]["leaderboard"],
              nlohmann::json::parse(
                  R"({"shown": true, "rows": [{"rank": 1, "name": "Player", "score": 1240, "own": true}]})"));
}

} // namespace
