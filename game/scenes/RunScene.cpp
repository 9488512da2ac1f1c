#include "game/scenes/RunScene.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/run/GameControll.h"
#include "game/scenes/FollowCamera.h"
#include "game/scenes/RunScreens.h"
#include "game/scenes/RunnerObject.h"
#include "game/services/AudiosManager.h"

namespace game {

void buildRunScene(engine::World& world, const TrackBuilder& track) {
    track(world);
    buildRunner(world, {0, 0, 0});

    engine::SceneObject& camera = world.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.addComponent<engine::Camera>();
    camera.addComponent<engine::AudioListener>();
    camera.addComponent<FollowCamera>();

    world.createObject("AudiosManager").addComponent<AudiosManager>();

    auto& run = world.createObject("GameControll").addComponent<GameControll>();
    buildRunScreens(world, run);
}

} // namespace game
