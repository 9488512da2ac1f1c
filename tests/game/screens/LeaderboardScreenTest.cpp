// The leaderboard view: one row per entry up to ten, the player's own row highlighted, a note when
// the board is empty.
#include "game/screens/LeaderboardScreen.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Image.h"
#include "tests/game/run/RunTestWorld.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testing::RunTestWorld;

// A leaderboard that answers from a fixed list. Each callback runs inside the call itself, so a
// test needs no wait for a reply. The requested number of scores is ignored and the whole list
// handed over, which leaves the limit of ten rows to the screen.
class FixedBoard : public engine::Leaderboard {
public:
    explicit FixedBoard(std::vector<engine::LeaderboardEntry> entries) : entries_(std::move(entries)) {}
    void authenticate(Done done) override { done(true); }
    void reportScore(std::int64_t, const std::string&, Done done) override { done(true); }
    void loadTopScores(const std::string&, int, Entries done) override { done(entries_); }

private:
    std::vector<engine::LeaderboardEntry> entries_;
};

// Rows are numbered from 1, as their object names are. The row must exist and carry an image.
glm::vec4 rowColour(RunTestWorld& t, int row) {
    return t.find("LeaderRow" + std::to_string(row))->getComponent<engine::Image>()->color;
}

TEST(LeaderboardScreen, ShowsUpToTenRowsWithThePlayersOwnHighlighted) {
    std::vector<engine::LeaderboardEntry> entries;
    // Twelve entries, two more than the view has room for. Scores fall by 10 a rank, so rank 4,
    // the only one flagged as the player's, has 1000 - 40 = 960.
    for (int i = 1; i <= 12; ++i) entries.push_back({i, "P" + std::to_string(i), 1000 - i * 10, i == 4});
    RunTestWorld t(nullptr, buildStraightTrack, std::make_unique<FixedBoard>(entries));
    t.world.loadScene("menu");
    t.frames(2);
    t.world.findComponent<LeaderboardScreen>(true)->Open("board");
    t.frames(1);
    ASSERT_TRUE(t.shown("LeaderboardPanel"));
    EXPECT_EQ(t.text("LeaderRank4"), "4");
    EXPECT_EQ(t.text("LeaderName4"), "P4");
    EXPECT_EQ(t.text("LeaderScore4"), "960");
    EXPECT_TRUE(t.shown("LeaderRow10"));
    // The board handed over 12 entries, so a size of 10 shows that the screen did the cutting.
    EXPECT_EQ(leaderboardViewState(t.world)["rows"].size(), 10u);
    // Row 4 must differ from its neighbour, while rows 3 and 5 on either side of it look the same.
    EXPECT_NE(rowColour(t, 4), rowColour(t, 3));
    EXPECT_EQ(rowColour(t, 3), rowColour(t, 5));
    EXPECT_FALSE(t.shown("LeadersEmpty"));
}

// The shipped name of the player is the game's word, in the player's language; another player's
// name is theirs, as written.
TEST(LeaderboardScreen, ThePlayersShippedNameIsShownInTheSelectedLanguage) {
    // Both entries carry the same name and differ in the flag for the player's own, so the flag,
    // not the text alone, must decide which one is translated.
    const std::vector<engine::LeaderboardEntry> entries = {{1, "Player", 900, false}, {2, "Player", 800, true}};
    const struct {
        const char* locale;
        const char* own;
    } cases[] = {{"en", "Player"}, {"de", "Spieler"}, {"ru", "Игрок"}, {"zh_Hans", "玩家"}};
    for (const auto& c : cases) {
        RunTestWorld t(nullptr, buildStraightTrack, std::make_unique<FixedBoard>(entries));
        t.world.loadScene("menu");
        t.frames(2);
        // The language is chosen before the view opens, so the rows are filled with it already in
        // force.
        ASSERT_TRUE(t.world.system<engine::Localization>()->setSelectedLocale(c.locale));
        t.world.findComponent<LeaderboardScreen>(true)->Open("board");
        t.frames(1);
        EXPECT_EQ(t.text("LeaderName2"), c.own) << c.locale;
        EXPECT_EQ(t.text("LeaderName1"), "Player") << c.locale;
    }
}

TEST(LeaderboardScreen, AnEmptyBoardSaysSo) {
    // The empty vector is spelled out because make_unique cannot deduce a type from bare braces.
    RunTestWorld t(nullptr, buildStraightTrack, std::make_unique<FixedBoard>(std::vector<engine::LeaderboardEntry>{}));
    t.world.loadScene("menu");
    t.frames(2);
    t.world.findComponent<LeaderboardScreen>(true)->Open("board");
    t.frames(1);
    EXPECT_TRUE(t.shown("LeadersEmpty"));
    EXPECT_FALSE(t.shown("LeaderRow1"));
    // An empty board still counts as shown; its rows are an empty list, not a missing key.
    EXPECT_EQ(leaderboardViewState(t.world), nlohmann::json::parse(R"({"shown": true, "rows": []})"));
}

} // namespace
} // namespace game
