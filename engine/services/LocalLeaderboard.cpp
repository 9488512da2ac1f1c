/*
 * Keeps one best score per board and player in a SQLite table and ranks the rows in SQL when they
 * are read. The constructor settles on a connection, the caller's or an in-memory one, and every
 * later statement runs on it through db_. Signing in must come before a report, since the
 * signed-in flag gates writing and also marks the player's own row; reading works without it.
 * Callbacks run inside the call, after the database work is done.
 */
#include "engine/services/LocalLeaderboard.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace engine {

namespace {

// `reached` orders equal scores: the one reached first ranks first.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS leaderboard ("
                                " board TEXT NOT NULL, player TEXT NOT NULL, score INTEGER NOT NULL,"
                                " reached INTEGER NOT NULL, PRIMARY KEY (board, player)) WITHOUT ROWID;";

// Finalizes a statement on every way out of a method; sqlite3_close refuses to close a connection
// that still has open statements.
struct Finalize {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

// Empty text counts as blank, since all_of is true for no characters. The unsigned char matters:
// isspace is undefined for negative values, which bytes of UTF-8 names can be.
bool blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

} // namespace

LocalLeaderboard::LocalLeaderboard(sqlite3* database, std::string playerName, Log& log)
    : playerName_(std::move(playerName)), log_(log), db_(database) {
    if (db_ && prepare()) return;
    openInMemory();
}

// owned_ stays null while the caller's connection is in use, and closing null does nothing, so
// that connection is left open.
LocalLeaderboard::~LocalLeaderboard() { sqlite3_close(owned_); }

bool LocalLeaderboard::prepare() {
    if (execute(kSchema)) return true;
    fail("cannot make the leaderboard's table; its scores are kept until the game closes");
    return false;
}

void LocalLeaderboard::openInMemory() {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(":memory:", &owned_, flags, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle; fail() reads the reason from it through
        // db_, and the destructor closes it.
        db_ = owned_;
        fail("cannot open a leaderboard in memory");
        return;
    }
    db_ = owned_;
    prepare();
}

bool LocalLeaderboard::execute(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// SQLite's message belongs to the latest call on the connection, so call this before any other
// SQLite call.
void LocalLeaderboard::fail(const std::string& what) {
    log_.error(what + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory"));
}

void LocalLeaderboard::authenticate(Done done) {
    signedIn_ = !blank(playerName_);
    done(signedIn_);
}

void LocalLeaderboard::reportScore(std::int64_t points, const std::string& leaderboardId, Done done) {
    done(signedIn_ && keepBest(points, leaderboardId));
}

// True means the statement ran, not that the score changed: a lower or equal score skips the
// update and keeps the old `reached`, so a tie can't move a row. `reached` counts over all boards:
// if the highest is 7, the next stored score gets 8.
bool LocalLeaderboard::keepBest(std::int64_t points, const std::string& leaderboardId) {
    sqlite3_stmt* raw = nullptr;
    const char* sql =
        "INSERT INTO leaderboard (board, player, score, reached)"
        " VALUES (?1, ?2, ?3, (SELECT COALESCE(MAX(reached), 0) + 1 FROM leaderboard))"
        " ON CONFLICT (board, player) DO UPDATE SET score = excluded.score, reached = excluded.reached"
        " WHERE excluded.score > leaderboard.score OR typeof(leaderboard.score) NOT IN ('integer', 'real')";
    if (sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr) != SQLITE_OK) {
        fail("cannot write the leaderboard");
        return false;
    }
    Statement statement(raw);
    sqlite3_bind_text(raw, 1, leaderboardId.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(raw, 2, playerName_.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(raw, 3, points);
    if (sqlite3_step(raw) != SQLITE_DONE) {
        fail("cannot write the leaderboard");
        return false;
    }
    return true;
}

// Only numbers are scores: a row whose score is text or a blob (a damaged or hand-edited table)
// would sort above every number, so it is left out, and a report replaces one of the player's own.
void LocalLeaderboard::loadTopScores(const std::string& leaderboardId, int count, Entries done) {
    std::vector<LeaderboardEntry> entries;
    sqlite3_stmt* raw = nullptr;
    // The rank is one more than the number of strictly higher scores on the board: 90, 70, 70, 50
    // rank 1, 2, 2, 4.
    const char* sql = "SELECT player, score,"
                      " (SELECT COUNT(*) FROM leaderboard AS o"
                      "  WHERE o.board = l.board AND o.score > l.score AND typeof(o.score) IN ('integer', 'real')) + 1"
                      " FROM leaderboard AS l WHERE board = ?1 AND typeof(score) IN ('integer', 'real')"
                      " ORDER BY score DESC, reached ASC LIMIT ?2";
    if (sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr) != SQLITE_OK) {
        fail("cannot read the leaderboard");
        return done(entries);
    }
    Statement statement(raw);
    sqlite3_bind_text(raw, 1, leaderboardId.c_str(), -1, SQLITE_TRANSIENT);
    // SQLite takes a negative LIMIT as no limit, so a negative count is raised to 0 and gives no
    // rows.
    sqlite3_bind_int(raw, 2, std::max(count, 0));
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
        LeaderboardEntry entry;
        entry.playerName = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        entry.score = sqlite3_column_int64(raw, 1);
        entry.rank = sqlite3_column_int(raw, 2);
        entry.localPlayer = signedIn_ && entry.playerName == playerName_;
        entries.push_back(std::move(entry));
    }
    // After a failed step the rows read so far are still delivered.
    if (code != SQLITE_DONE) fail("cannot read the leaderboard");
    reportSkipped(leaderboardId);
    done(std::move(entries));
}

void LocalLeaderboard::reportSkipped(const std::string& leaderboardId) {
    sqlite3_stmt* raw = nullptr;
    const char* sql = "SELECT COUNT(*) FROM leaderboard WHERE board = ?1 AND typeof(score) NOT IN ('integer', 'real')";
    if (sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr) != SQLITE_OK) return;
    Statement statement(raw);
    sqlite3_bind_text(raw, 1, leaderboardId.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(raw) != SQLITE_ROW) return;
    const std::int64_t skipped = sqlite3_column_int64(raw, 0);
    if (skipped > 0) {
        log_.error("leaderboard " + leaderboardId + ": " + std::to_string(skipped) +
                   (skipped == 1 ? " row whose score is not a number is" : " rows whose score is not a number are") +
                   " left out");
    }
}

} // namespace engine
