#include "game/scenes/ZombieObject.h"

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/render/MergedParts.h"
#include "game/ContentNames.h"
#include "game/content/GameContent.h"
#include "game/content/LoadedContent.h"
#include "game/look/ModelLibrary.h"
#include "game/track/ZombieController.h"

namespace game {

engine::SceneObject& buildZombie(engine::World& world) {
    engine::SceneObject& zombie = world.createObject("Zombie");
    auto& animation = zombie.addComponent<engine::Animation>();
    animation.addClips(contentOf(world).rigs.clips("zombie"));
    animation.defaultClip = std::string(Clips::ZombieRun);
    auto& chaser = zombie.addComponent<ZombieController>();

    // Well smaller than the runner and hunched: it runs between the camera and the runner, whose body
    // must stay in sight over it, and is drawn further back while chasing (drawnBack).
    constexpr float kScale = 0.72f;
    engine::SceneObject& model = world.createObject("meshZombie", &zombie);
    model.transform().setLocalScale(glm::vec3(kScale));
    model.transform().setLocalPosition({0, -0.25f * (1 - kScale), 0}); // the soles stay on the ground
    models(world).place(world, "zombie", &model);
    model.addComponent<engine::MergedParts>(); // its parts in one draw
    chaser.meshZombie = &model;
    chaser.drawnBack = kZombieDrawnBack;
    return zombie;
}

} // namespace game
