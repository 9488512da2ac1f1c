#include "game/scenes/GameScenes.h"

#include "engine/core/World.h"

namespace game {

void registerGameScenes(engine::World& world) {
    world.registerScene("menu", 0, [](engine::World& w) { w.createObject("Main Camera"); });
    world.registerScene("main", 1, [](engine::World& w) { w.createObject("Main Camera"); });
}

} // namespace game
