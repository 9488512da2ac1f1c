#include "game/scenes/GameScenes.h"

#include "engine/core/World.h"
#include "game/ContentNames.h"
#include "game/scenes/MamontHazard.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/PickupTemplates.h"
#include "game/scenes/RunScene.h"

namespace game {

void registerGameScenes(engine::World& world, TrackBuilder track) {
    definePickupTemplates(world);
    world.registerScene(std::string(Scenes::Menu.name), Scenes::Menu.buildIndex, buildMenuScene);
    defineMamontTemplate(world);
    world.registerScene(std::string(Scenes::Main.name), Scenes::Main.buildIndex, runSceneSteps(std::move(track)));
}

} // namespace game
