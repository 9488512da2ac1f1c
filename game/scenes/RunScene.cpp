#include "game/scenes/RunScene.h"

#include "engine/core/World.h"
#include "game/look/DeathStars.h"
#include "game/look/WorldBending.h"
#include "game/run/GameControll.h"
#include "game/runner/Controller.h"
#include "game/scenes/CameraRig.h"
#include "game/scenes/PickupCollector.h"
#include "game/scenes/RunnerObject.h"
#include "game/scenes/SceneSound.h"
#include "game/scenes/ShieldVolume.h"
#include "game/scenes/ZombieObject.h"
#include "game/screens/RunScreens.h"

#include <memory>

namespace game {

std::vector<engine::World::SceneBuilder> runSceneSteps(TrackBuilder track) {
    // What a later step builds on; only the steps of one build share it.
    struct Built {
        engine::SceneObject* runner = nullptr;
    };
    auto built = std::make_shared<Built>();
    return {
        [track = std::move(track)](engine::World& world) { track(world); },
        [built](engine::World& world) {
            built->runner = &buildRunner(world, {0, 0, 0});
            addPickupCollector(world, *built->runner);
            buildShieldVolume(world, *built->runner);
            if (auto* dying = built->runner->getComponent<Controller>()->dieEffect) buildDeathStars(world, *dying);
        },
        [](engine::World& world) { buildZombie(world); },
        [](engine::World& world) { buildCameraRig(world); },
        [](engine::World& world) { buildSceneSound(world, false); },
        [](engine::World& world) {
            auto& run = world.createObject("GameControll").addComponent<GameControll>();
            buildRunScreens(world, run);
        },
        [](engine::World& world) { buildWorldBending(world); }, // last: it takes the materials of everything above
    };
}

void buildRunScene(engine::World& world, const TrackBuilder& track) {
    for (const engine::World::SceneBuilder& step : runSceneSteps(track)) step(world);
}

} // namespace game
