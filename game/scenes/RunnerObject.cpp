#include "game/scenes/RunnerObject.h"

#include "engine/core/World.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "game/ContentNames.h"
#include "game/look/Blocks.h"
#include "game/look/ModelLibrary.h"
#include "game/runner/AnimationManager.h"
#include "game/runner/Controller.h"
#include "game/runner/DesktopSwipeKeys.h"
#include "game/scenes/RayPoint.h"
#include "game/scenes/RunnerRig.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace game {

namespace {

// The standing capsule (centre 0.5, height 1.5) reaches 0.25 below the object's origin.
constexpr float kFeetBelowOrigin = 0.25f;

// A model on its own object under the runner, at `position`.
engine::SceneObject& carried(engine::World& world, const char* name, engine::SceneObject& runner,
                             std::string_view model, const glm::vec3& position) {
    engine::SceneObject& object = world.createObject(name, &runner);
    object.transform().setLocalPosition(position);
    models(world).draw(object, model);
    return object;
}

engine::SceneObject& hidden(engine::SceneObject& object) {
    object.setActive(false);
    return object;
}

// White, with an alpha that is full in the middle and falls off smoothly to nothing at the rim.
std::shared_ptr<engine::Texture> softDisc() {
    constexpr int kSize = 64;
    return engine::Texture::drawnOnFirstUse(kSize, kSize, [] {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSize) * kSize * 4, 255);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const glm::vec2 d = (glm::vec2(x, y) + 0.5f) / (kSize / 2.0f) - 1.0f;
                const float r = std::min(glm::length(d), 1.0f);
                const float t = std::clamp((r - 0.25f) / 0.75f, 0.0f, 1.0f);
                const float alpha = 1 - t * t * (3 - 2 * t);
                rgba[(static_cast<std::size_t>(y) * kSize + x) * 4 + 3] =
                    static_cast<std::uint8_t>(std::lround(255 * alpha));
            }
        }
        return rgba;
    });
}

engine::SceneObject& shadowPlane(engine::World& world, engine::SceneObject& runner) {
    // The Controller scales the plane's local x and y and places it under the character, so it is
    // turned into the ground plane and holds a soft dark disc, a little wider than the scale says
    // since its rim fades out.
    static const auto quad = std::make_shared<engine::Mesh>(engine::primitives::plane(1.3f, 1.3f));
    static const auto look = blocks::texturedMaterial(softDisc(), {0, 0, 0, 0.55f}, true);
    engine::SceneObject& shadow = world.createObject("ShadowPlane", &runner);
    shadow.transform().setLocalEulerAngles({90, 0, 0});
    shadow.transform().setLocalScale({0.7f, 0.7f, 0.1f});
    engine::SceneObject& disc = world.createObject("ShadowDisc", &shadow);
    disc.transform().setLocalEulerAngles({-90, 0, 0}); // the quad's x-z plane into the plane's x-y
    disc.addComponent<engine::MeshRenderer>(quad, look);
    return shadow;
}

// A ball of unit diameter scaled to its size.
engine::SceneObject& ball(engine::World& world, const char* name, engine::SceneObject& runner, std::string_view model,
                          float diameter) {
    engine::SceneObject& object = carried(world, name, runner, model, {0, 0.5f, 0});
    object.transform().setLocalScale(glm::vec3(diameter));
    return object;
}

} // namespace

engine::SceneObject& buildRunner(engine::World& world, const glm::vec3& feet) {
    engine::SceneObject& runner = world.createObject("Player");
    runner.setTag(std::string(Tags::Player));
    runner.transform().setPosition(feet + glm::vec3(0, kFeetBelowOrigin, 0));

    // The keys go first, so a key's direction is taken by the Controller in the same frame.
    runner.addComponent<DesktopSwipeKeys>();
    // A thin capsule: rolling shrinks it to a sphere of this radius at centre -0.1, whose bottom then
    // stays where the standing capsule's is (-0.25), so a roll keeps the feet on the ground.
    auto& mover = runner.addComponent<engine::CharacterMover>();
    mover.setRadius(0.15f);
    mover.setHeight(1.5f);
    mover.setCenter({0, 0.5f, 0});
    mover.setCollisionMask(~(1 << Layers::StreetMark));
    addRunnerAnimation(runner, false);
    auto& controller = runner.addComponent<Controller>();

    buildRunnerModel(world, runner, {0, -kFeetBelowOrigin, 0});
    shadowPlane(world, runner); // the Controller finds it by its name

    controller.jpuckObject = &hidden(carried(world, "jpuckObject", runner, "runner/jetpack", {0, 0.75f, -0.3f}));
    controller.magnetObject = &hidden(carried(world, "magnetObject", runner, "runner/magnet", {0.5f, 0.55f, 0.15f}));
    controller.lTap = &hidden(carried(world, "lTap", runner, "runner/spring", {-0.15f, -0.15f, -0.15f}));
    controller.rTap = &hidden(carried(world, "rTap", runner, "runner/spring", {0.15f, -0.15f, -0.15f}));
    controller.planeObject = &hidden(carried(world, "planeObject", runner, "runner/plane", glm::vec3(0)));
    controller.dieEffect = &ball(world, "dieEffect", runner, "runner/die-ball", 1.8f);
    controller.shieldEffect = &ball(world, "shieldEffect", runner, "runner/shield", 2.0f);
    // At knee height inside the capsule: the side rays (0.25) reach just past its sides, the front
    // ray (0.5) what it is about to run into, the down ray (0.7) the ground under it.
    engine::SceneObject& rayPoint = world.createObject("raycast", &runner);
    rayPoint.transform().setLocalPosition({0, 0.3f, 0});
    rayPoint.addComponent<RayPoint>();
    controller.raycast = &rayPoint.transform();
    return runner;
}

} // namespace game
