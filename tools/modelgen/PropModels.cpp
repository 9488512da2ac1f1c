#include "PropModels.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/Primitives.h"

#include <cmath>
#include <numbers>
#include <string>

namespace modelgen {

namespace {

using glm::vec3;
using glm::vec4;
namespace primitives = engine::primitives;

std::shared_ptr<engine::Mesh> box(vec3 size, vec4 colour) {
    return engine::MeshBuilder().add(primitives::box(size), glm::mat4(1.0f), colour).buildShared();
}

// One mesh drawn with a single colour of its material: transparent things are blended as a whole.
OutModel tinted(std::string name, engine::Mesh mesh, vec4 colour, bool transparent) {
    OutModel model;
    model.materials.push_back({name, colour, "", transparent});
    model.nodes.push_back({std::move(name), -1, vec3(0), glm::quat(1, 0, 0, 0), vec3(1),
                           std::make_shared<engine::Mesh>(std::move(mesh)), 0});
    return model;
}

OutModel plane() {
    const vec4 body{0.9f, 0.9f, 0.92f, 1}, wing{0.95f, 0.75f, 0.1f, 1};
    engine::MeshBuilder b;
    b.add(primitives::box(), {0, 0.55f, 0.05f}, vec3(0), {2.6f, 0.08f, 0.55f}, wing);
    b.add(primitives::box(), {0, 0.45f, 0}, vec3(0), {0.5f, 0.3f, 1.8f}, body);
    b.add(primitives::box(), {0, 0.75f, -0.8f}, vec3(0), {0.08f, 0.5f, 0.3f}, wing);
    return OutModel::single("Plane", b.buildShared());
}

// Eight small cubes in a ring facing the viewer, as one mesh: ten coins taken in one step make
// ten of these, so each is kept to a few objects. White: each effect gives its colour.
engine::Mesh sparkRing() {
    const engine::Mesh cube = primitives::box(glm::vec3(0.09f));
    engine::MeshBuilder builder;
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4;
        builder.add(cube, {0.6f * std::sin(a), 0.6f * std::cos(a), 0}, {0, 0, 45}, glm::vec3(1));
    }
    return builder.build();
}

// The menu's street: the camera looks along +z over a road running across the picture, three
// houses beyond it.
OutModel menuStreet() {
    constexpr vec4 kRoad{0.42f, 0.44f, 0.47f, 1}, kPavement{0.7f, 0.68f, 0.64f, 1}, kLaneLine{0.85f, 0.85f, 0.8f, 1},
        kWindow{0.25f, 0.35f, 0.5f, 1}, kRoof{0.55f, 0.25f, 0.2f, 1};
    engine::MeshBuilder b;
    const engine::Mesh cube = primitives::box();
    auto add = [&](vec3 at, vec3 size, vec4 colour) { b.add(cube, at, vec3(0), size, colour); };
    add({0, -0.05f, 2}, {30, 0.1f, 5}, kRoad);
    add({0, 0.0f, -3}, {30, 0.1f, 5}, kPavement);
    add({0, 0.0f, 5.5f}, {30, 0.1f, 2}, kPavement);
    for (float x = -12; x <= 12; x += 3) add({x, 0.005f, 2}, {1.5f, 0.01f, 0.1f}, kLaneLine);
    const struct {
        float x, z, width, height;
        vec4 colour;
    } houses[] = {{-5.2f, 8, 4.5f, 5.5f, {0.85f, 0.55f, 0.4f, 1}},
                  {0.3f, 8.5f, 5, 7, {0.55f, 0.7f, 0.85f, 1}},
                  {5.3f, 8, 4.2f, 4.8f, {0.9f, 0.8f, 0.45f, 1}}};
    for (const auto& h : houses) {
        add({h.x, h.height / 2, h.z}, {h.width, h.height, 3}, h.colour);
        add({h.x, h.height + 0.15f, h.z}, {h.width + 0.3f, 0.3f, 3.3f}, kRoof);
        for (float wy = 1.4f; wy < h.height - 0.5f; wy += 1.5f) {
            for (float wx = -h.width / 2 + 0.8f; wx < h.width / 2 - 0.4f; wx += 1.2f) {
                add({h.x + wx, wy, h.z - 1.51f}, {0.6f, 0.8f, 0.02f}, kWindow);
            }
        }
    }
    return OutModel::single("MenuStreet", b.buildShared());
}

} // namespace

std::vector<NamedModel> propModels() {
    return {
        {"runner/plane", plane()},
        {"runner/jetpack", OutModel::single("Jetpack", box({0.45f, 0.6f, 0.22f}, {0.45f, 0.45f, 0.5f, 1}))},
        {"runner/magnet", OutModel::single("Magnet", box({0.14f, 0.36f, 0.14f}, {0.9f, 0.1f, 0.1f, 1}))},
        {"runner/spring", OutModel::single("Spring", box({0.26f, 0.08f, 0.12f}, {0.2f, 0.9f, 0.3f, 1}))},
        // A flat dark tile, laid into the ground plane by its object.
        // Balls of unit diameter, sized by their objects.
        {"runner/die-ball", tinted("DieBall", primitives::sphere(), {1, 0.15f, 0.1f, 0.5f}, true)},
        {"runner/shield", tinted("Shield", primitives::sphere(), {0.3f, 0.85f, 1, 0.35f}, true)},
        {"effects/sparks", OutModel::single("Sparks", std::make_shared<engine::Mesh>(sparkRing()))},
        {"effects/glow", tinted("Glow", primitives::sphere(), {1, 1, 1, 0.5f}, true)},
        {"effects/death-star", OutModel::single("Star", box(vec3(1), {1, 0.9f, 0.2f, 1}))},
        {"effects/item-picture",
         OutModel::single("Picture", std::make_shared<engine::Mesh>(primitives::box({1.1f, 1.1f, 0.02f})))},
        {"menu/street", menuStreet()},
    };
}

} // namespace modelgen
