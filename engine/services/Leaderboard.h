#pragma once
// The social leaderboard service as the game uses it: sign the local player in, report a score to a
// leaderboard, and read its best scores. Each answer comes back once, through its callback; a
// service may answer on any thread: LeaderboardService hands the answers to the main thread.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct LeaderboardEntry {
    int rank = 0; // 1 for the best; equal scores share a rank ("1, 2, 2, 4")
    std::string playerName;
    std::int64_t score = 0;
    bool localPlayer = false; // the signed-in player's own row
};

class Leaderboard {
public:
    using Done = std::function<void(bool success)>;
    using Entries = std::function<void(std::vector<LeaderboardEntry> entries)>;

    virtual ~Leaderboard() = default;
    virtual void authenticate(Done done) = 0;
    // Fails unless the player is signed in. A player's best score is kept: a lower one changes nothing.
    virtual void reportScore(std::int64_t points, const std::string& leaderboardId, Done done) = 0;
    // The best `count` scores, best first; equal scores in the order they were reached.
    virtual void loadTopScores(const std::string& leaderboardId, int count, Entries done) = 0;
};

} // namespace engine
