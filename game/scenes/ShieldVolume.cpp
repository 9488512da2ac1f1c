#include "game/scenes/ShieldVolume.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/track/ignoreColl.h"

namespace game {

engine::SceneObject& buildShieldVolume(engine::World& world, engine::SceneObject& runner) {
    engine::SceneObject& volume = world.createObject("ignoreColl", &runner);
    volume.transform().setLocalPosition({0, 0.8f, 1.5f});
    auto& box = volume.addComponent<engine::BoxCollider>();
    box.setTrigger(true);
    // Narrower than a lane, so obstacles in the neighbouring lanes stay.
    box.setSize({1.4f, 2.2f, 4.5f});
    volume.addComponent<ignoreColl>();
    return volume;
}

} // namespace game
