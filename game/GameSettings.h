#pragma once
// The game's settings from the content folder's settings file, one typed section per user; read
// once by the program (app/SettingsLoader) and handed to what needs them.
#include "game/run/AdSettings.h"
#include "game/run/ProtectedStoreSettings.h"
#include "game/services/ServiceSettings.h"
#include "game/services/TimeServiceSettings.h"

namespace game {

struct GameSettings {
    ProtectedStoreSettings protectedStore;
    AdSettings ads;
    PushSettings push;
    LeaderboardSettings leaderboard;
    TimeServiceSettings dailyGift;
    WebSettings web;
};

} // namespace game
