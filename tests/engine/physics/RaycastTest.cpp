// Ray casts: nearest hit, distance limit, layer masks, starting inside, triggers and what takes part.
#include "PhysicsScene.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace engine {
namespace {

using namespace engine::testing;

constexpr float kInf = std::numeric_limits<float>::infinity();

class Raycast : public ::testing::Test {
protected:
    // Spreads the colliders along different axes from the origin, so a single ray meets only the
    // ones its case is about. Behind "front" lies "behind", and behind "trigger" lies
    // "pastTrigger", so a skipped collider shows up as a hit on the next one.
    void SetUp() override {
        addBox(world, "front", {0, 0, 5}, {2, 2, 2});     // faces at z = 4 and 6, x and y within -1..1
        addSphere(world, "behind", {0, 0, 10}, 1);        // surface at z = 9
        addCapsule(world, "capsule", {3, 0, 0}, 0.5f, 2); // core from y -0.5 to 0.5
        addBox(world, "layer2", {0, 0, -5}, {2, 2, 2}).object().setLayer(2);
        addBox(world, "layer3", {0, 5, 0}, {2, 2, 2}).object().setLayer(3);
        addBox(world, "trigger", {-5, 0, 0}, {2, 2, 2}, true);
        addSphere(world, "pastTrigger", {-10, 0, 0}, 1);
        // Turned by 45 degrees, the box points an edge towards -x, at 20 - sqrt(2) = 18.586.
        addBox(world, "turned", {20, 0, 0}, {2, 2, 2}).transform().setEulerAngles({0, 45, 0});
        // Scaled by 2, the unit box has its near face at z = 29, 4 from a ray starting at 25.
        addBox(world, "scaled", {0, 0, 30}, {1, 1, 1}).transform().setLocalScale({2, 2, 2});
        addBox(world, "far", {50, 0, -94995}, {2, 2, 2});
    }
    PhysicsWorld& physics() { return *world.system<PhysicsWorld>(); }
    World world;
};

// One cast and its expected result. When hit is nullptr the distance and normal are not looked at;
// a normal of nullopt is left unchecked, as for the ray grazing a side.
struct RayCase {
    const char* what;
    glm::vec3 origin;
    glm::vec3 direction;
    float maxDistance;
    int mask;
    const char* hit; // nullptr: nothing
    float distance;
    std::optional<glm::vec3> normal;
};

TEST_F(Raycast, Cases) {
    // The default mask leaves out layer 2 but keeps layer 3; the cases with -1 and ~(1 << 3) turn
    // each of these round.
    const int dflt = PhysicsWorld::kDefaultRaycastMask;
    const float s = std::sqrt(0.5f);
    // Two distances need working out. At y = 0.8 the ray is 0.3 above the end of the capsule's
    // core, so the cap is sqrt(0.25 - 0.09) = 0.4 wide there: the hit is at 3 - 0.4 = 2.6 and the
    // normal is (-0.4, 0.3) / 0.5. At z = 0.5 the turned box's face lies 0.5 behind its edge, so
    // the hit is at 5 - 1.414 + 0.5 = 4.086.
    const RayCase cases[] = {
        {"a face head-on", {0, 0, 0}, {0, 0, 1}, kInf, dflt, "front", 4, glm::vec3(0, 0, -1)},
        {"exactly at the maximum distance", {0, 0, 0}, {0, 0, 1}, 4, dflt, "front", 4, std::nullopt},
        {"just short of it", {0, 0, 0}, {0, 0, 1}, 3.99f, dflt, nullptr, 0, std::nullopt},
        {"along the side plane, grazing", {1, 0, 0}, {0, 0, 1}, kInf, dflt, "front", 4, std::nullopt},
        {"just beside the box", {1.001f, 0, 0}, {0, 0, 1}, kInf, dflt, nullptr, 0, std::nullopt},
        {"starting inside passes through", {0, 0, 5}, {0, 0, 1}, kInf, dflt, "behind", 4, glm::vec3(0, 0, -1)},
        {"starting on the surface, heading in", {0, 0, 4}, {0, 0, 1}, kInf, dflt, "front", 0, std::nullopt},
        {"a long direction is normalised", {0, 0, 0}, {0, 0, 7}, kInf, dflt, "front", 4, std::nullopt},
        {"a zero direction hits nothing", {0, 0, 3.5f}, {0, 0, 0}, kInf, dflt, nullptr, 0, std::nullopt},
        {"a negative maximum hits nothing", {0, 0, 3.5f}, {0, 0, 1}, -1, dflt, nullptr, 0, std::nullopt},
        {"a sphere", {0, 0, 7}, {0, 0, 1}, kInf, dflt, "behind", 2, glm::vec3(0, 0, -1)},
        {"a capsule's side", {0, 0, 0}, {1, 0, 0}, kInf, dflt, "capsule", 2.5f, glm::vec3(-1, 0, 0)},
        {"a capsule's cap", {0, 0.8f, 0}, {1, 0, 0}, kInf, dflt, "capsule", 2.6f, glm::vec3(-0.8f, 0.6f, 0)},
        {"layer 2 is left out by default", {0, 0, 0}, {0, 0, -1}, kInf, dflt, nullptr, 0, std::nullopt},
        {"layer 2 with a mask that has it", {0, 0, 0}, {0, 0, -1}, kInf, -1, "layer2", 4, glm::vec3(0, 0, 1)},
        {"layer 3 by default", {0, 0, 0}, {0, 1, 0}, kInf, dflt, "layer3", 4, glm::vec3(0, -1, 0)},
        {"a mask without layer 3", {0, 0, 0}, {0, 1, 0}, kInf, ~(1 << 3), nullptr, 0, std::nullopt},
        {"triggers are not hit", {0, 0, 0}, {-1, 0, 0}, kInf, dflt, "pastTrigger", 9, glm::vec3(1, 0, 0)},
        {"a box turned about the vertical",
         {15, 0, 0.5f},
         {1, 0, 0},
         kInf,
         dflt,
         "turned",
         5 - std::sqrt(2.0f) + 0.5f,
         glm::vec3(-s, 0, s)},
        {"a scaled object", {0, 0, 25}, {0, 0, 1}, kInf, dflt, "scaled", 4, glm::vec3(0, 0, -1)},
        {"far from the origin", {50, 0, -95000}, {0, 0, 1}, 10, dflt, "far", 4, glm::vec3(0, 0, -1)},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto hit = physics().raycast(c.origin, c.direction, c.maxDistance, c.mask);
        if (!c.hit) {
            // The message is evaluated only if the check fails, that is, when there is a hit to
            // take the name from.
            EXPECT_FALSE(hit) << "hit " << hit->collider->object().name();
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->object().name(), c.hit);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        // Distances are in world units whatever the length of the direction, so it is normalised
        // here too. The case with a zero direction, which cannot be normalised, has already left
        // through the continue above.
        const glm::vec3 expectedPoint = c.origin + glm::normalize(c.direction) * c.distance;
        EXPECT_NEAR(glm::length(hit->point - expectedPoint), 0.0f, 1e-3f);
        if (c.normal) {
            EXPECT_NEAR(glm::length(hit->normal - *c.normal), 0.0f, 1e-4f);
        }
    }
}

TEST_F(Raycast, HiddenDisabledAndDestroyedCollidersTakeNoPart) {
    auto& front = *world.findByName("front")->getComponent<BoxCollider>();
    // Casts afresh on each call along the line of "front" and "behind", so the name returned tells
    // whether "front" takes part at that moment.
    auto castName = [&] {
        auto hit = physics().raycast({0, 0, 0}, {0, 0, 1});
        return hit ? hit->collider->object().name() : std::string("nothing");
    };
    front.object().setActive(false);
    EXPECT_EQ(castName(), "behind");
    front.object().setActive(true);
    EXPECT_EQ(castName(), "front");
    front.setEnabled(false);
    EXPECT_EQ(castName(), "behind");
    front.setEnabled(true);
    // Comes last because the collider is not to be used again after this.
    world.destroy(front.object());
    EXPECT_EQ(castName(), "behind") << "once destruction is asked for, before the end of the frame";
}

TEST_F(Raycast, FollowsObjectsMovedBetweenCasts) {
    SceneObject& front = *world.findByName("front");
    ASSERT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1})->distance, 4, 1e-5f);
    // The near face is now at z = 1, and the next cast must see it with no update call between.
    front.transform().setPosition({0, 0, 2});
    EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1})->distance, 1, 1e-5f);
    // moved through its parent
    SceneObject& holder = world.createObject("holder");
    // The holder is still at the origin here, so "front" sits 2 units from it; moving the holder
    // to 40 then puts the box at 42 and its near face at 41.
    front.setParent(&holder);
    holder.transform().setPosition({0, 0, 40});
    // "front" is now beyond "behind", whose surface at 9 is the nearer one.
    EXPECT_EQ(physics().raycast({0, 0, 0}, {0, 0, 1})->collider->object().name(), "behind");
    EXPECT_NEAR(physics().raycast({0, 0, 35}, {0, 0, 1})->distance, 6, 1e-4f);
}

TEST(RaycastGrid, LongRaysAndLargeCollidersAreFound) {
    World world;
    // Reaches from z = -1000 to 1000, so the downward ray at 123.4 meets it far from its centre.
    addBox(world, "floor", {0, -0.5f, 0}, {6, 1, 2000}); // spans hundreds of cells
    addBox(world, "distant", {0, 3, 900}, {2, 2, 2});
    auto& physics = *world.system<PhysicsWorld>();
    auto down = physics.raycast({1, 2, 123.4f}, {0, -1, 0}, 5);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->collider->object().name(), "floor");
    EXPECT_NEAR(down->distance, 2, 1e-5f);
    // Runs at y = 3, clear above the floor, and with no maximum distance. The near face is at 899,
    // so the distance is 899 + 500 = 1399.
    auto ahead = physics.raycast({0, 3, -500}, {0, 0, 1});
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->collider->object().name(), "distant");
    EXPECT_NEAR(ahead->distance, 1399, 1e-2f);
}

} // namespace
} // namespace engine
