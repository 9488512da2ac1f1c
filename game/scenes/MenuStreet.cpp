#include "game/scenes/MenuStreet.h"

#include "engine/core/World.h"
#include "game/look/ModelLibrary.h"
#include "game/scenes/RunnerRig.h"

namespace game {

engine::SceneObject& buildMenuStreet(engine::World& world, engine::SceneObject& camera) {
    // The camera looks along +z, as in a run, so the light falls on what faces it. The street runs
    // across the picture; the character stands on its near side, turned to the camera.
    models(world).draw(world.createObject("MenuStreet"), "menu/street");
    engine::SceneObject& character = world.createObject("MenuCharacter");
    character.transform().setPosition({0, 0.05f, -1.2f});
    character.transform().setEulerAngles({0, 180, 0});
    buildRunnerModel(world, character, {0, 0, 0});
    addRunnerAnimation(character, true);

    camera.transform().setPosition({0, 1.5f, -5.6f});
    camera.transform().setEulerAngles({8, 0, 0});
    return character;
}

} // namespace game
