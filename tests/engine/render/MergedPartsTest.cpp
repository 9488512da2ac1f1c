// A rig's rigid parts drawn as one mesh: the same picture as its parts drawn one by one, in one draw,
// following the parts as they move, turn and are hidden; parts of another material, with a far look
// or faded drawn on their own.
#include "engine/render/MergedParts.h"
#include "OffscreenView.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <functional>

namespace {

using engine::Material;
using engine::Mesh;
using engine::MeshRenderer;
using engine::testing::OffscreenView;
using engine::testing::Picture;

const glm::vec3 kFarAway{0.0f, 0.0f, -95000.0f};

std::shared_ptr<Mesh> coloured(const glm::vec4& colour) {
    Mesh mesh = engine::primitives::box();
    for (auto& v : mesh.vertices) v.color = colour;
    return std::make_shared<Mesh>(std::move(mesh));
}

// A rig far from the origin: a body with an arm, the arm with a hand, all of one material; a badge
// of another material on the body.
struct Rig {
    engine::SceneObject* root;
    engine::SceneObject* arm;
    engine::SceneObject* hand;
    MeshRenderer* badge;
};

Rig buildRig(engine::World& world) {
    auto& camera = world.createObject("Camera");
    camera.transform().setPosition(kFarAway);
    camera.addComponent<engine::Camera>().clearColor = {0.2f, 0.4f, 0.8f, 1};
    auto skin = std::make_shared<Material>("lit");
    auto other = std::make_shared<Material>("lit");
    Rig rig;
    rig.root = &world.createObject("Rig");
    rig.root->transform().setPosition(kFarAway + glm::vec3(0, 0, 6));
    auto part = [&](const char* name, engine::SceneObject* parent, glm::vec3 at, glm::vec3 size, glm::vec4 colour,
                    const std::shared_ptr<Material>& material) {
        auto& object = world.createObject(name, parent);
        object.transform().setLocalPosition(at);
        object.transform().setLocalScale(size);
        return &object.addComponent<MeshRenderer>(coloured(colour), material);
    };
    part("Body", rig.root, {0, 0, 0}, {1, 1.6f, 0.6f}, {0.9f, 0.2f, 0.2f, 1}, skin);
    rig.arm = &part("Arm", rig.root, {0.9f, 0.3f, 0}, {0.4f, 1.2f, 0.4f}, {0.2f, 0.8f, 0.2f, 1}, skin)->object();
    rig.hand = &part("Hand", rig.arm, {0, -0.6f, 0}, {1.2f, 0.3f, 1.2f}, {0.9f, 0.9f, 0.2f, 1}, skin)->object();
    rig.badge = part("Badge", rig.root, {-0.3f, 0.4f, -0.32f}, {0.3f, 0.3f, 0.05f}, {0.1f, 0.1f, 0.1f, 1}, other);
    return rig;
}

int differing(const Picture& a, const Picture& b) {
    int n = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const glm::ivec4 d = glm::abs(a.at(x, y) - b.at(x, y));
            n += std::max({d.r, d.g, d.b}) > 24 ? 1 : 0;
        }
    }
    return n;
}

TEST(MergedParts, DrawsTheRigsPartsOfOneMaterialInOneDrawAsTheyStand) {
    OffscreenView view(96, 96);
    Rig rig = buildRig(*view.world);
    auto& merging = rig.root->addComponent<engine::MergedParts>();
    struct Pose {
        const char* what;
        std::function<void(Rig&)> apply;
        int merged; // parts in the merged mesh
        int draws;  // merged, and apart
    };
    const Pose poses[] = {
        {"still", [](Rig&) {}, 3, 2},
        {"moved and turned",
         [](Rig& r) {
             r.arm->transform().setLocalRotation(glm::quat(glm::radians(glm::vec3(0, 30, 40))));
             r.root->transform().setPosition(kFarAway + glm::vec3(0.5f, 0.2f, 7));
         },
         3, 2},
        {"the hand hidden", [](Rig& r) { r.hand->setActive(false); }, 2, 2},
        {"the arm faded",
         [](Rig& r) {
             r.hand->setActive(true);
             r.arm->getComponent<MeshRenderer>()->fade = 0.5f;
         },
         2, 3},
    };
    for (const Pose& pose : poses) {
        pose.apply(rig);
        merging.setEnabled(false);
        const Picture apart = view.frame();
        const int drawsApart = view.renderer->lastFrameStats().drawCalls;
        merging.setEnabled(true);
        const Picture together = view.frame();
        EXPECT_LT(differing(apart, together), 10) << pose.what;
        EXPECT_EQ(merging.merged(), pose.merged) << pose.what;
        EXPECT_EQ(view.renderer->lastFrameStats().drawCalls, pose.draws) << pose.what;
        EXPECT_EQ(drawsApart, pose.draws + pose.merged - 1) << pose.what;
    }
}

} // namespace
