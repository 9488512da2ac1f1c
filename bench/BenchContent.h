#pragma once
// The source tree's settings and content, read once through the program's loaders, for the
// benchmarks that assemble the game's world.
#include "app/SettingsLoader.h"
#include "game/content/GameContent.h"

namespace bench_support {

inline const game::GameSettings& settings() {
    static const auto loaded = lanerunner::loadSettings(lanerunner::settingsFileIn(LANERUNNER_CONTENT_DIR));
    return loaded;
}

inline const game::GameContent& content() {
    static const auto loaded = game::GameContent::load(LANERUNNER_CONTENT_DIR);
    return loaded;
}

} // namespace bench_support
