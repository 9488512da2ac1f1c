#pragma once
// The source tree's content folder and its settings, read once, for tests that build worlds.
#include "app/SettingsLoader.h"
#include "game/GameSettings.h"

#include <filesystem>

namespace testing_support {

inline std::filesystem::path contentFolder() { return LANERUNNER_CONTENT_DIR; }

inline const game::GameSettings& gameSettings() {
    static const game::GameSettings settings = lanerunner::loadSettings(lanerunner::settingsFileIn(contentFolder()));
    return settings;
}

} // namespace testing_support
