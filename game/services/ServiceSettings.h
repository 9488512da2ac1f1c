#pragma once
// The settings of the push and leaderboard services (the "push" and "leaderboard" sections of the
// settings file).
#include <string>

namespace game {

struct PushSettings {
    std::string applicationId; // GUID form, 36 characters
};

struct LeaderboardSettings {
    std::string leaderboardId; // into GPSManager::leaderBoardId
    std::string playerName;    // the local player as the local leaderboard shows them
};

} // namespace game
