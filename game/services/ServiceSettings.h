#pragma once
// The settings of the push, leaderboard and web request services (the "push", "leaderboard" and
// "web" sections of the settings file).
#include "engine/net/AnswerBody.h"

#include <cstddef>
#include <string>

namespace game {

struct PushSettings {
    std::string applicationId; // GUID form, 36 characters
};

struct LeaderboardSettings {
    std::string leaderboardId; // into GPSManager::leaderBoardId
    std::string playerName;    // the local player as the local leaderboard shows them
};

struct WebSettings {
    // The most bytes a web answer's body may bring (the time service's, a downloaded dialog text's);
    // a longer answer ends its request with an error.
    std::size_t maxAnswerBytes = engine::kDefaultAnswerLimit;
};

} // namespace game
