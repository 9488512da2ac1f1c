#pragma once
// Registers the game's scenes and object templates with the world: "menu" (build index 0) and
// "main" (build index 1, the run scene; a restart reloads index 1).
namespace engine {
class World;
}

namespace game {

void registerGameScenes(engine::World& world);

} // namespace game
