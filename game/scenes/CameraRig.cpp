#include "game/scenes/CameraRig.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/runner/CameraPos.h"
#include "game/runner/CameraShake.h"

namespace game {

engine::SceneObject& buildCameraRig(engine::World& world) {
    engine::SceneObject& rig = world.createObject("CameraPos");
    rig.addComponent<CameraPos>();

    engine::SceneObject& camera = world.createObject("Main Camera", &rig);
    camera.setTag("MainCamera");
    camera.addComponent<engine::Camera>();
    camera.addComponent<engine::AudioListener>();
    camera.addComponent<CameraShake>();
    return camera;
}

} // namespace game
