#include "game/scenes/MamontHazard.h"

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/ContentNames.h"
#include "game/content/GameContent.h"
#include "game/content/LoadedContent.h"
#include "game/look/Blocks.h"
#include "game/track/AnimPl.h"

namespace game {

namespace {

constexpr glm::vec4 kFur{0.6f, 0.36f, 0.18f, 1}, kDarkFur{0.4f, 0.23f, 0.11f, 1}, kIvory{0.96f, 0.93f, 0.82f, 1},
    kSole{0.55f, 0.5f, 0.45f, 1}, kEye{0.05f, 0.05f, 0.05f, 1}, kInnerEar{0.62f, 0.42f, 0.3f, 1};

engine::SceneObject& pivot(engine::World& world, const char* name, engine::SceneObject& parent,
                           const glm::vec3& position) {
    engine::SceneObject& p = world.createObject(name, &parent);
    p.transform().setLocalPosition(position);
    return p;
}

engine::SceneObject& box(engine::World& world, engine::SceneObject& parent, const glm::vec3& position,
                         const glm::vec3& size, const glm::vec4& color, float tiltDegrees = 0) {
    engine::SceneObject& b = blocks::box(world, "Block", &parent, position, size, color);
    if (tiltDegrees != 0) b.transform().setLocalEulerAngles({0, 0, tiltDegrees});
    return b;
}

// It faces +x, the way it charges. Legs hang from the hips, 1.8 down to the ground.
void leg(engine::World& world, engine::SceneObject& beast, const char* name, float x, float z) {
    engine::SceneObject& leg = pivot(world, name, beast, {x, 1.8f, z});
    box(world, leg, {0, -0.85f, 0}, {0.62f, 1.7f, 0.62f}, kDarkFur);
    box(world, leg, {0, -1.72f, 0}, {0.7f, 0.16f, 0.7f}, kSole);
}

// A tusk curves down and forward from the jaw, then up at its tip.
void tusk(engine::World& world, engine::SceneObject& head, float z) {
    box(world, head, {1.1f, -0.6f, z}, {0.9f, 0.28f, 0.28f}, kIvory, -35);
    box(world, head, {1.8f, -0.82f, z * 1.1f}, {0.8f, 0.24f, 0.24f}, kIvory, 5);
    box(world, head, {2.35f, -0.5f, z * 1.15f}, {0.6f, 0.2f, 0.2f}, kIvory, 60);
}

void head(engine::World& world, engine::SceneObject& body) {
    engine::SceneObject& head = pivot(world, "Head", body, {1.6f, 0.4f, 0});
    box(world, head, {0.45f, 0, 0}, {1.1f, 1.25f, 1.3f}, kFur);
    box(world, head, {0.3f, 0.7f, 0}, {0.8f, 0.3f, 1.0f}, kDarkFur); // the tuft on top
    for (float side : {-1.0f, 1.0f}) {
        box(world, head, {0.15f, 0.15f, side * 0.72f}, {0.5f, 0.75f, 0.14f}, kDarkFur);
        box(world, head, {0.15f, 0.15f, side * 0.79f}, {0.34f, 0.5f, 0.02f}, kInnerEar);
        box(world, head, {1.0f, 0.2f, side * 0.38f}, {0.06f, 0.16f, 0.16f}, kEye);
        tusk(world, head, side * 0.42f);
    }
    engine::SceneObject& trunk = pivot(world, "Trunk", head, {1.0f, -0.3f, 0});
    box(world, trunk, {0.05f, -0.45f, 0}, {0.5f, 0.95f, 0.5f}, kFur);
    box(world, trunk, {0.16f, -1.25f, 0}, {0.42f, 0.8f, 0.42f}, kFur, 10);
    box(world, trunk, {0.4f, -1.8f, 0}, {0.34f, 0.5f, 0.34f}, kDarkFur, 40);
}

engine::SceneObject& beast(engine::World& world, engine::SceneObject& hazard) {
    engine::SceneObject& beast = pivot(world, "Beast", hazard, {MamontHazard::kStartX, 0, 0});
    engine::SceneObject& body = pivot(world, "Body", beast, {0, 2.6f, 0});
    box(world, body, {0, 0, 0}, {3.2f, 2.0f, 1.9f}, kFur);
    box(world, body, {0.5f, 1.1f, 0}, {1.7f, 0.5f, 1.6f}, kFur);     // the hump
    box(world, body, {0, -1.05f, 0}, {3.3f, 0.45f, 2.0f}, kDarkFur); // shaggy hair hanging low
    box(world, body, {-0.2f, -0.2f, 0}, {2.9f, 1.2f, 2.04f}, kDarkFur);
    head(world, body);
    engine::SceneObject& tail = pivot(world, "Tail", body, {-1.6f, 0.5f, 0});
    box(world, tail, {0, -0.35f, 0}, {0.16f, 0.7f, 0.16f}, kDarkFur);
    leg(world, beast, "FrontLeftLeg", 1.05f, 0.6f);
    leg(world, beast, "FrontRightLeg", 1.05f, -0.6f);
    leg(world, beast, "BackLeftLeg", -1.05f, 0.6f);
    leg(world, beast, "BackRightLeg", -1.05f, -0.6f);
    return beast;
}

void buildHazard(engine::SceneObject& root) {
    engine::World& world = root.world();
    // Across every lane wherever the marker sits, and thin: the runner crosses it once.
    auto& volume = root.addComponent<engine::BoxCollider>();
    volume.setTrigger(true);
    volume.setCenter({0, 1, 0});
    volume.setSize({12, 3, 1});

    engine::SceneObject& obj = world.createObject("MamontHazard", &root);
    obj.transform().setLocalPosition({0, 0, MamontHazard::kAhead});
    auto& animation = obj.addComponent<engine::Animation>();
    animation.addClips(contentOf(world).rigs.clips("mammoth"));
    animation.defaultClip = std::string(Clips::Mamont);
    beast(world, obj);
    root.addComponent<AnimPl>().obj = &obj;
}

} // namespace

void defineMamontTemplate(engine::World& world) { world.defineTemplate("Mamont", buildHazard); }

} // namespace game
