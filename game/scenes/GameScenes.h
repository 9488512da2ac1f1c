#pragma once
// Registers the game's scenes with the world: "menu" (build index 0), "main" (build index 1, the
// run scene on the given track; a restart reloads index 1) and "startup" (build index 2, the
// startup flow of the content's records). GameWorld calls it once its systems are in.
#include "game/scenes/RunScene.h"

namespace engine {
class World;
}

namespace game {

void registerGameScenes(engine::World& world, TrackBuilder track);

} // namespace game
