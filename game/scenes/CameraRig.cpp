#include "game/scenes/CameraRig.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/ContentNames.h"
#include "game/PlayerSettings.h"
#include "game/look/SeeThrough.h"
#include "game/runner/CameraPos.h"
#include "game/runner/CameraShake.h"

namespace game {

engine::SceneObject& buildCameraRig(engine::World& world) {
    engine::SceneObject& rig = world.createObject("CameraPos");
    // Higher and further back than the rig's own default, so the runner's back stays in sight over
    // the zombie chasing 1.5 behind it.
    auto& follow = rig.addComponent<CameraPos>();
    follow.startPos = {0, 3.3f, -5.5f};
    follow.angle = 22;

    engine::SceneObject& camera = world.createObject("Main Camera", &rig);
    camera.setTag(std::string(Tags::MainCamera));
    camera.addComponent<engine::Camera>();
    camera.addComponent<engine::AudioListener>();
    camera.addComponent<CameraShake>().still = PlayerSettings::of(world).reducedMotion;
    camera.addComponent<SeeThrough>(); // after the rig and the shake have placed the camera
    return camera;
}

} // namespace game
