#pragma once
// The source tree's content folder, its settings and its content, read once through the program's
// loaders, for tests that build worlds.
#include "app/SettingsLoader.h"
#include "game/GameSettings.h"
#include "game/content/GameContent.h"

#include <filesystem>

namespace testing_support {

inline std::filesystem::path contentFolder() { return LANERUNNER_CONTENT_DIR; }

inline const game::GameSettings& gameSettings() {
    static const game::GameSettings settings = lanerunner::loadSettings(lanerunner::settingsFileIn(contentFolder()));
    return settings;
}

inline const game::GameContent& gameContent() {
    static const game::GameContent content = game::GameContent::load(contentFolder());
    return content;
}

} // namespace testing_support
