// GPSManager on the menu: the best distance as points (as the score labels show it), the report only
// after a successful sign-in, and the leaderboard view opened after a successful report.
#include "game/services/GPSManager.h"
#include "game/run/GameControll.h"
#include "game/screens/LeaderboardScreen.h"
#include "tests/game/run/RunTestWorld.h"

#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

using testing::RunTestWorld;

// The points are the number the score labels show for the same distance: the halves that rounding
// to even took down (0.5, 2.5, 124.5) go up as on the labels, and what the labels show as 0 (a
// negative or not-a-number distance) scores 0.
TEST(GPSManager, TheBestDistanceBecomesThePointsTheScoreLabelsShow) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kHuge = std::numeric_limits<float>::infinity();
    const std::pair<float, int> cases[] = {
        {0, 0},
        {0.5f, 10},
        {1.5f, 20},
        {2.5f, 30},
        {123.5f, 1240},
        {124.5f, 1250},
        {4194304.5f, 41943050},
        {123.4f, 1230},
        {123.6f, 1240},
        {-0.5f, 0},
        {-1.5f, 0},
        {kNaN, 0},
        {1e12f, 99999990},
        {kHuge, 99999990},
        {-kHuge, 0},
        {3.4e38f, 99999990},
        {9999999.0f, 99999990},
        {9999998.0f, 99999980},
    };
    for (auto [distance, points] : cases) {
        EXPECT_EQ(GPSManager::pointsFor(distance), points) << distance;
        EXPECT_EQ(GameControll::scoreText(distance), std::to_string(points)) << distance;
    }
}

// The service's calls, answered as `signIns` and `reports` say (true once they run out).
struct BoardScript {
    std::deque<bool> signIns, reports;
    std::vector<std::string> calls;
};

class ScriptedBoard : public engine::Leaderboard {
public:
    explicit ScriptedBoard(std::shared_ptr<BoardScript> script) : script_(std::move(script)) {}
    void authenticate(Done done) override {
        script_->calls.push_back("authenticate");
        done(next(script_->signIns));
    }
    void reportScore(std::int64_t points, const std::string& id, Done done) override {
        script_->calls.push_back("report " + std::to_string(points) + " " + id);
        done(next(script_->reports));
    }
    void loadTopScores(const std::string&, int count, Entries done) override {
        script_->calls.push_back("top " + std::to_string(count));
        done({{1, "Player", 1240, true}});
    }

private:
    static bool next(std::deque<bool>& answers) {
        if (answers.empty()) return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::shared_ptr<BoardScript> script_;
};

void openMenu(RunTestWorld& t) {
    t.world.loadScene("menu");
    t.frames(2);
}

TEST(GPSManager, ReportsOnlyAfterASuccessfulSignInAndThenOpensTheView) {
    auto script = std::make_shared<BoardScript>(BoardScript{{false, true, true}, {false, true}, {}});
    RunTestWorld t(nullptr, buildStraightTrack, std::make_unique<ScriptedBoard>(script));
    ProtectedPrefs::SetFloat("HighScore", 123.5f);
    openMenu(t);
    const std::string report = "report 1240 " + GPSManager::leaderBoardId;
    struct Press {
        std::vector<std::string> calls;
        bool viewShown;
    } presses[] = {
        {{"authenticate"}, false},                  // sign-in refused: nothing reported
        {{"authenticate", report}, false},          // the report failed: no view
        {{"authenticate", report, "top 10"}, true}, // reported: the view shows the top 10
    };
    for (const Press& press : presses) {
        script->calls.clear();
        t.click("ShowLeaders");
        t.frames(3);
        EXPECT_EQ(script->calls, press.calls);
        EXPECT_EQ(t.shown("LeaderboardPanel"), press.viewShown);
    }
    t.click("CloseLeaders");
    EXPECT_FALSE(t.shown("LeaderboardPanel"));
}

// The local service in memory, as the game has it without another one: the stored best, or 0, as
// the menu shows it (a half up, a best past what the game shows at its cap).
TEST(GPSManager, TheViewShowsTheReportedPointsInThePlayersHighlightedRow) {
    struct Case {
        std::optional<float> best;
        std::string points;
    };
    const Case cases[] = {{124.5f, "1250"}, {std::nullopt, "0"}, {3.4e38f, "99999990"}};
    for (const auto& [best, points] : cases) {
        SCOPED_TRACE(best ? "a best of " + std::to_string(*best) : "no best stored");
        RunTestWorld t;
        if (best) ProtectedPrefs::SetFloat("HighScore", *best);
        openMenu(t);
        EXPECT_EQ(t.text("bestScore"), points);
        t.click("ShowLeaders");
        t.frames(3);
        EXPECT_EQ(leaderboardViewState(t.world),
                  nlohmann::json::parse(R"({"shown": true, "rows": [{"rank": 1, "name": "Player", "score": )" + points +
                                        R"(, "own": true}]})"));
        EXPECT_EQ(t.text("LeaderScore1"), points);
        EXPECT_FALSE(t.shown("LeaderRow2"));
        EXPECT_FALSE(t.shown("LeadersEmpty"));
    }
}

} // namespace
} // namespace game
