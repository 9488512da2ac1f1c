#pragma once
// Registers the game's scenes with the world: "menu" (build index 0), "main" (build index 1, the
// run scene on the given track; a restart reloads index 1) and "startup" (build index 2, the
// startup flow of the given records). GameWorld calls it once its systems are in.
#include "game/scenes/RunScene.h"

#include <memory>

namespace engine {
class World;
}

namespace Overture {
class FlowRecords;
}

namespace game {

void registerGameScenes(engine::World& world, TrackBuilder track, std::shared_ptr<const Overture::FlowRecords> flows);

} // namespace game
