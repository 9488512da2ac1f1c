#include "game/scenes/GameScenes.h"

#include "engine/core/World.h"
#include "game/ContentNames.h"
#include "game/scenes/MamontHazard.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/PickupTemplates.h"
#include "game/scenes/RunScene.h"
#include "game/scenes/StartupScene.h"
#include "game/startup/DialogTemplates.h"
#include "game/startup/FlowRecords.h"

namespace game {

void registerGameScenes(engine::World& world, TrackBuilder track, std::shared_ptr<const Overture::FlowRecords> flows) {
    definePickupTemplates(world);
    world.registerScene(std::string(Scenes::Menu.name), Scenes::Menu.buildIndex, buildMenuScene);
    defineMamontTemplate(world);
    world.registerScene(std::string(Scenes::Main.name), Scenes::Main.buildIndex,
                        [track = std::move(track)](engine::World& w) { buildRunScene(w, track); });
    Overture::defineDialogTemplates(world);
    world.registerScene(
        std::string(Scenes::Startup.name), Scenes::Startup.buildIndex,
        [flows = std::move(flows)](engine::World& w) { buildStartupScene(w, flows->flow(kStartupFlow)); });
}

} // namespace game
