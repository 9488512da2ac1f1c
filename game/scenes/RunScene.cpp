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

namespace game {

void buildRunScene(engine::World& world, const TrackBuilder& track) {
    track(world);
    engine::SceneObject& runner = buildRunner(world, {0, 0, 0});
    addPickupCollector(world, runner);
    buildShieldVolume(world, runner);
    if (auto* dying = runner.getComponent<Controller>()->dieEffect) buildDeathStars(world, *dying);
    buildZombie(world);
    buildCameraRig(world);

    buildSceneSound(world, false);

    auto& run = world.createObject("GameControll").addComponent<GameControll>();
    buildRunScreens(world, run);
    buildWorldBending(world); // last: it takes the materials of everything above
}

} // namespace game
