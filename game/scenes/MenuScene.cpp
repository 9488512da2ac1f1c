#include "game/scenes/MenuScene.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/ContentNames.h"
#include "game/look/MenuStreet.h"
#include "game/scenes/SceneSound.h"
#include "game/screens/MenuScreens.h"
#include "game/services/AudiosManager.h"

namespace game {

void buildMenuScene(engine::World& world) {
    engine::SceneObject& camera = world.createObject("Main Camera");
    camera.setTag(std::string(Tags::MainCamera));
    camera.addComponent<engine::Camera>();
    camera.addComponent<engine::AudioListener>();
    buildMenuStreet(world, camera);
    AudiosManager& sound = buildSceneSound(world, true);
    buildMenuScreens(world, sound.sourcebg);
}

} // namespace game
