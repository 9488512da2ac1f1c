#pragma once
// Registers the game's scenes with the world: "menu" (build index 0) and "main" (build index 1, the
// run scene; a restart reloads index 1). Also gives the world the game's outside services where it
// has none yet (the ad network: the local one, whose loads all fail) and reads their settings from
// the content folder's settings file (throws std::runtime_error naming the file and the place).
namespace engine {
class World;
}

namespace game {

void registerGameScenes(engine::World& world);

} // namespace game
