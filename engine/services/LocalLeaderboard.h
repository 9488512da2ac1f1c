#pragma once
// The local leaderboard service: the scores live in a table of the player's SQLite database (the
// preferences file of the data folder, beside the preferences' own table, through the store's own
// connection), one row per board and player with the player's best score. The local player is the
// one named in the settings; signing in succeeds when that name is not blank. Answers come at
// once, in the call.
//
// A table that cannot be made is logged as one error line, and the service keeps its scores in
// memory for the rest of the run; a score that cannot be written is logged and its report fails.
// Only numbers are scores: rows whose score is text or a blob are left out of the top scores, with
// one error line saying how many, and a report replaces such a row of the player's own.
#include "engine/services/Leaderboard.h"

#include <string>

struct sqlite3;

namespace engine {

class Log;

class LocalLeaderboard final : public Leaderboard {
public:
    // `database`: an open connection that outlives the service (SqlitePreferences::connection());
    // null: a database of its own, in memory. `log` must outlive the service.
    LocalLeaderboard(sqlite3* database, std::string playerName, Log& log);
    ~LocalLeaderboard() override;
    LocalLeaderboard(const LocalLeaderboard&) = delete;
    LocalLeaderboard& operator=(const LocalLeaderboard&) = delete;

    void authenticate(Done done) override;
    void reportScore(std::int64_t points, const std::string& leaderboardId, Done done) override;
    void loadTopScores(const std::string& leaderboardId, int count, Entries done) override;

    const std::string& playerName() const { return playerName_; }
    bool signedIn() const { return signedIn_; }

private:
    bool prepare();
    void openInMemory();
    bool execute(const char* sql);
    bool keepBest(std::int64_t points, const std::string& leaderboardId);
    void reportSkipped(const std::string& leaderboardId);
    void fail(const std::string& what);

    std::string playerName_;
    Log& log_;
    sqlite3* db_ = nullptr;
    sqlite3* owned_ = nullptr; // db_ when it is the service's own
    bool signedIn_ = false;
};

} // namespace engine
