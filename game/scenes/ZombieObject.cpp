#include "game/scenes/ZombieObject.h"

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "game/ContentNames.h"
#include "game/content/GameContent.h"
#include "game/content/LoadedContent.h"
#include "game/look/Blocks.h"
#include "game/track/ZombieController.h"

namespace game {

namespace {

constexpr glm::vec4 kSkin{0.42f, 0.68f, 0.3f, 1}, kDarkSkin{0.33f, 0.55f, 0.24f, 1}, kShirt{0.2f, 0.55f, 0.6f, 1},
    kTrousers{0.34f, 0.25f, 0.52f, 1}, kShoes{0.22f, 0.17f, 0.12f, 1}, kEyes{0.85f, 0.08f, 0.05f, 1},
    kMouth{0.15f, 0.04f, 0.04f, 1}, kHair{0.1f, 0.13f, 0.08f, 1}, kBlood{0.45f, 0.07f, 0.05f, 1};

engine::SceneObject& pivot(engine::World& world, const char* name, engine::SceneObject& parent,
                           const glm::vec3& position) {
    engine::SceneObject& p = world.createObject(name, &parent);
    p.transform().setLocalPosition(position);
    return p;
}

void box(engine::World& world, engine::SceneObject& parent, const glm::vec3& position, const glm::vec3& size,
         const glm::vec4& color) {
    blocks::box(world, "Block", &parent, position, size, color);
}

// Legs hang from the hips: 0.67 down to the sole. The left one has lost its trouser below the knee.
void leg(engine::World& world, engine::SceneObject& hips, const char* name, float x, bool torn) {
    engine::SceneObject& leg = pivot(world, name, hips, {x, 0, 0});
    if (torn) {
        box(world, leg, {0, -0.18f, 0}, {0.22f, 0.36f, 0.24f}, kTrousers);
        box(world, leg, {0.05f, -0.39f, 0.02f}, {0.1f, 0.08f, 0.2f}, kTrousers); // a rag left hanging
        box(world, leg, {0, -0.45f, 0}, {0.17f, 0.16f, 0.18f}, kSkin);
    } else {
        box(world, leg, {0, -0.26f, 0}, {0.22f, 0.52f, 0.24f}, kTrousers);
        box(world, leg, {0, -0.3f, 0.125f}, {0.1f, 0.1f, 0.01f}, kSkin); // a hole at the knee
    }
    box(world, leg, {0, -0.595f, 0.04f}, {0.22f, 0.15f, 0.32f}, kShoes);
}

// Arms hang from the shoulders and are turned forward by the clips (and at rest).
void arm(engine::World& world, engine::SceneObject& torso, const char* name, float x, float sleeve) {
    engine::SceneObject& arm = pivot(world, name, torso, {x, 0.58f, 0});
    arm.transform().setLocalEulerAngles({-88, 0, 0});
    box(world, arm, {0, -sleeve / 2, 0}, {0.18f, sleeve, 0.18f}, kShirt);
    box(world, arm, {0, -0.3f - sleeve / 2, 0}, {0.14f, 0.6f - sleeve, 0.14f}, kSkin);
    box(world, arm, {0, -0.64f, 0}, {0.16f, 0.12f, 0.16f}, kDarkSkin);
}

void head(engine::World& world, engine::SceneObject& torso) {
    engine::SceneObject& head = pivot(world, "Head", torso, {0, 0.66f, 0});
    box(world, head, {0, 0.21f, 0.02f}, {0.44f, 0.42f, 0.42f}, kSkin);
    box(world, head, {-0.1f, 0.25f, 0.235f}, {0.1f, 0.07f, 0.02f}, kEyes);
    box(world, head, {0.1f, 0.25f, 0.235f}, {0.1f, 0.07f, 0.02f}, kEyes);
    box(world, head, {0.02f, 0.1f, 0.235f}, {0.22f, 0.06f, 0.02f}, kMouth);
    // Patchy hair, a tuft gone on one side.
    box(world, head, {-0.06f, 0.44f, 0}, {0.32f, 0.06f, 0.44f}, kHair);
    box(world, head, {0.16f, 0.4f, -0.12f}, {0.14f, 0.1f, 0.2f}, kHair);
}

// The shirt, torn: skin showing through at the belly and a side, a ragged hem, a stain.
void torso(engine::World& world, engine::SceneObject& hips) {
    engine::SceneObject& torso = pivot(world, "Torso", hips, {0, 0, 0});
    box(world, torso, {0, 0.36f, 0}, {0.56f, 0.56f, 0.3f}, kShirt);
    box(world, torso, {0.1f, 0.2f, 0.151f}, {0.16f, 0.14f, 0.01f}, kSkin);
    box(world, torso, {-0.14f, 0.46f, 0.151f}, {0.1f, 0.08f, 0.01f}, kBlood);
    box(world, torso, {0.281f, 0.3f, -0.02f}, {0.01f, 0.16f, 0.14f}, kSkin);
    // The back, which the camera sees: ripped open in two places.
    box(world, torso, {-0.12f, 0.28f, -0.151f}, {0.16f, 0.2f, 0.01f}, kSkin);
    box(world, torso, {0.14f, 0.46f, -0.151f}, {0.14f, 0.1f, 0.01f}, kSkin);
    box(world, torso, {0.1f, 0.18f, -0.151f}, {0.08f, 0.08f, 0.01f}, kBlood);
    box(world, torso, {-0.2f, 0.05f, 0}, {0.16f, 0.1f, 0.3f}, kShirt);
    box(world, torso, {0.16f, 0.03f, 0.02f}, {0.12f, 0.14f, 0.28f}, kShirt);
    box(world, torso, {0, 0.04f, 0}, {0.52f, 0.1f, 0.28f}, kTrousers); // the waistband
    head(world, torso);
    arm(world, torso, "LeftArm", -0.37f, 0.2f);
    arm(world, torso, "RightArm", 0.37f, 0.12f);
}

} // namespace

engine::SceneObject& buildZombie(engine::World& world) {
    engine::SceneObject& zombie = world.createObject("Zombie");
    auto& animation = zombie.addComponent<engine::Animation>();
    animation.addClips(contentOf(world).rigs.clips("zombie"));
    animation.defaultClip = std::string(Clips::ZombieRun);
    auto& chaser = zombie.addComponent<ZombieController>();

    // Well smaller than the runner and hunched: it runs between the camera and the runner, whose body
    // must stay in sight over it.
    constexpr float kScale = 0.72f;
    engine::SceneObject& model = world.createObject("meshZombie", &zombie);
    model.transform().setLocalScale(glm::vec3(kScale));
    model.transform().setLocalPosition({0, -0.25f * (1 - kScale), 0}); // the soles stay on the ground
    engine::SceneObject& hips = pivot(world, "Hips", model, {0, 0.42f, 0});
    leg(world, hips, "LeftLeg", -0.14f, true);
    leg(world, hips, "RightLeg", 0.14f, false);
    torso(world, hips);
    chaser.meshZombie = &model;
    return zombie;
}

} // namespace game
