/*
 * Defines the pickup, hazard and dialog templates and registers three scenes, each as a name, a
 * build index and a callable that builds it.
 */
#include "game/scenes/GameScenes.h"

#include "engine/core/Fault.h"
#include "engine/core/World.h"
#include "game/ContentNames.h"
#include "game/scenes/MamontHazard.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/PickupTemplates.h"
#include "game/scenes/RunScene.h"
#include "game/scenes/StartupScene.h"
#include "game/startup/DialogTemplates.h"
#include "game/startup/StartupFlows.h"

namespace game {

void registerGameScenes(engine::World& world, TrackBuilder track) {
    definePickupTemplates(world);
    world.registerScene(std::string(Scenes::Menu.name), Scenes::Menu.buildIndex, buildMenuScene);
    defineMamontTemplate(world);
    // The track builder is moved into the run scene's steps, so `track` must not be used after
    // this line.
    world.registerScene(std::string(Scenes::Main.name), Scenes::Main.buildIndex, runSceneSteps(std::move(track)));
    Overture::defineDialogTemplates(world);
    world.registerScene(std::string(Scenes::Startup.name), Scenes::Startup.buildIndex, [](engine::World& w) {
        // Looked up when the scene is built, so StartupFlows need not exist yet at registration.
        const auto& flows = LR_PRESENT(w.system<Overture::StartupFlows>(), "the world's StartupFlows");
        buildStartupScene(w, flows.records.flow(Overture::StartupFlows::kStartupFlow));
    });
}

} // namespace game
