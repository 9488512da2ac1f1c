// The local leaderboard: sign-in by the configured name, best scores kept per player in the
// player's database beside the preferences, the top scores in order with shared ranks for ties,
// and the service handing its answers to the main thread.
#include "engine/services/LocalLeaderboard.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/LeaderboardService.h"
#include "engine/storage/SqlitePreferences.h"
#include "tests/engine/storage/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The defaulted comparison lets a test check a whole board at once, order included.
struct Row {
    int rank;
    std::string name;
    std::int64_t score;
    bool own;
    bool operator==(const Row&) const = default;
};

// Relies on the board calling back before loadTopScores returns: the lambda fills a local by
// reference, so a later answer would come too late for the return and write to a vector that is
// gone.
std::vector<Row> top(Leaderboard& board, int count, const std::string& id = "board") {
    std::vector<Row> rows;
    board.loadTopScores(id, count, [&](std::vector<LeaderboardEntry> entries) {
        for (auto& e : entries) rows.push_back({e.rank, e.playerName, e.score, e.localPlayer});
    });
    return rows;
}

// Gives false for a refusal and also when no answer arrives before reportScore returns.
bool report(Leaderboard& board, std::int64_t points, const std::string& id = "board") {
    bool result = false;
    board.reportScore(points, id, [&](bool ok) { result = ok; });
    return result;
}

bool signIn(Leaderboard& board) {
    bool result = false;
    board.authenticate([&](bool ok) { result = ok; });
    return result;
}

TEST(LocalLeaderboard, ReportsOnlyWhenSignedInAndABlankNameCannotSignIn) {
    Log log;
    // Without a database connection the board still takes a score and lists it again.
    LocalLeaderboard board(nullptr, "Ann", log);
    EXPECT_FALSE(report(board, 100)) << "not signed in yet";
    EXPECT_TRUE(top(board, 10).empty());
    EXPECT_TRUE(signIn(board));
    EXPECT_TRUE(report(board, 100));
    EXPECT_EQ(top(board, 10), (std::vector<Row>{{1, "Ann", 100, true}}));

    // The name is two spaces, so a check for an empty string alone would let it sign in.
    LocalLeaderboard nameless(nullptr, "  ", log);
    EXPECT_FALSE(signIn(nameless));
    EXPECT_FALSE(report(nameless, 100));
}

// Players share the database file; every one keeps their best, ties rank alike in the order reached.
TEST(LocalLeaderboard, TopScoresAreBestFirstWithTiesInTheOrderReachedAndSurviveARestart) {
    testing_support::TempFolder folder;
    Log log;
    log.setStderr(false);
    // The order counts: Bob reaches 900 before Cid does, and Ann's 300 comes after her 500.
    const std::pair<const char*, std::int64_t> reports[] = {
        {"Ann", 500},
        {"Bob", 900},
        {"Cid", 500},
        {"Ann", 300} /* lower: kept 500 */,
        {"Dee", 700},
        {"Eve", 100},
        {"Fay", 200},
        {"Gus", 300},
        {"Hal", 400},
        {"Ivy", 600},
        {"Jon", 800},
        {"Kim", 50},
        {"Cid", 900} /* Cid now ties Bob, reached after him */,
    };
    {
        SqlitePreferences preferences(folder.path(), log);
        // An ordinary preference in the same file shows that neither kind of data disturbs the
        // other.
        preferences.set("Coins", PreferenceValue(std::int32_t{7}));
        for (auto [name, points] : reports) {
            // Each report comes from a new board object, so Ann's second one can know of her 500
            // only through the database.
            LocalLeaderboard player(preferences.connection(), name, log);
            ASSERT_TRUE(signIn(player));
            ASSERT_TRUE(report(player, points));
        }
        EXPECT_EQ(preferences.entries().size(), 1u) << "the preferences' table holds only preferences";
    }
    // The first store is closed by now, so the rows below can come only from the file.
    SqlitePreferences reopened(folder.path(), log);
    LocalLeaderboard ann(reopened.connection(), "Ann", log);
    ASSERT_TRUE(signIn(ann));
    // Bob and Cid share rank 1 and the next rank is 3, not 2. Cid's old 500 is replaced, which
    // leaves Ann alone at rank 6.
    const std::vector<Row> expected = {
        {1, "Bob", 900, false}, {1, "Cid", 900, false},  {3, "Jon", 800, false}, {4, "Dee", 700, false},
        {5, "Ivy", 600, false}, {6, "Ann", 500, true},   {7, "Hal", 400, false}, {8, "Gus", 300, false},
        {9, "Fay", 200, false}, {10, "Eve", 100, false},
    };
    EXPECT_EQ(top(ann, 10), expected) << "Kim's 50 is the eleventh";
    // The count limits rows, not ranks: 2 gives both players of rank 1 and nobody else.
    EXPECT_EQ(top(ann, 2), (std::vector<Row>(expected.begin(), expected.begin() + 2)));
    EXPECT_TRUE(top(ann, 10, "another board").empty());
    EXPECT_TRUE(reopened.find("Coins").has_value());
}

// A damaged or hand-edited table may hold scores that are no numbers; they sort above every number
// in SQLite, so unread they would top the board as 0.
TEST(LocalLeaderboard, OnlyNumericScoresAreReadAndAReportReplacesAnOwnScoreThatIsNone) {
    testing_support::TempFolder folder;
    Log log;
    log.setStderr(false);
    std::vector<std::string> errors;
    log.addSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    SqlitePreferences preferences(folder.path(), log);
    LocalLeaderboard ann(preferences.connection(), "Ann", log);
    ASSERT_TRUE(signIn(ann));
    ASSERT_TRUE(report(ann, 500));
    // Three rows of this board hold text or a blob. 'Odd' belongs to another board and must not be
    // counted, and 700.5 is a number, read as 700.
    ASSERT_EQ(
        sqlite3_exec(preferences.connection(),
                     "INSERT INTO leaderboard VALUES ('board', 'Txt', 'lots', 10), ('board', 'Blob', x'00ff', 11),"
                     " ('board', 'Half', 700.5, 12), ('board', 'Cid', 'junk', 13), ('other', 'Odd', 'x', 14)",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    EXPECT_EQ(top(ann, 10), (std::vector<Row>{{1, "Half", 700, false}, {2, "Ann", 500, true}}));
    EXPECT_EQ(errors, (std::vector<std::string>{"leaderboard board: 3 rows whose score is not a number are left out"}));

    // Cid's stored score is 'junk', which SQLite ranks above 100, so a plain "keep the greater"
    // would never let the report in. Once it is replaced, the count of rows left out falls from 3
    // to 2.
    LocalLeaderboard cid(preferences.connection(), "Cid", log);
    ASSERT_TRUE(signIn(cid));
    ASSERT_TRUE(report(cid, 100));
    EXPECT_EQ(top(cid, 10), (std::vector<Row>{{1, "Half", 700, false}, {2, "Ann", 500, false}, {3, "Cid", 100, true}}));
    EXPECT_EQ(errors.back(), "leaderboard board: 2 rows whose score is not a number are left out");
}

TEST(LeaderboardService, AnswersComeOnTheNextInputStep) {
    World world;
    auto& service =
        world.addSystem<LeaderboardService>(std::make_unique<LocalLeaderboard>(nullptr, "Ann", world.log()));
    std::vector<std::string> answers;
    // The three calls are made without waiting for answers. The report succeeds only if the
    // sign-in is handled first, and the one row listed is the 42 just reported.
    service.authenticate([&](bool ok) { answers.push_back(ok ? "signed in" : "refused"); });
    service.reportScore(42, "board", [&](bool ok) { answers.push_back(ok ? "reported" : "not reported"); });
    service.loadTopScores(
        "board", 10, [&](std::vector<LeaderboardEntry> e) { answers.push_back(std::to_string(e.size()) + " rows"); });
    // No callback runs inside the call that asked; a single frame then delivers all three, in the
    // order asked.
    EXPECT_TRUE(answers.empty());
    world.runFrame();
    EXPECT_EQ(answers, (std::vector<std::string>{"signed in", "reported", "1 rows"}));
}

} // namespace
} // namespace engine
