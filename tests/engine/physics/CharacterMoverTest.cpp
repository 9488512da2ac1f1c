// The character mover: landing and grounded, sliding, stepping, no tunnelling, the rolling capsule.
#include "engine/physics/CharacterMover.h"
#include "PhysicsScene.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace engine::testing;

// A floor whose top is at y = 0, 40 units long around z0.
void addFloor(World& world, float z0 = 0) { addBox(world, "floor", {0, -0.5f, z0}, {10, 1, 40}); }

// The position is the middle of a capsule 2 units high, so the feet are 1 below it and a character
// standing on a floor at 0 has y = 1. The object belongs to the world, so the returned reference
// must not outlive it.
CharacterMover& addCharacter(World& world, const glm::vec3& position, float radius = 0.5f) {
    SceneObject& o = world.createObject("character");
    o.setTag("Player");
    o.transform().setPosition(position);
    auto& mover = o.addComponent<CharacterMover>();
    mover.setRadius(radius);
    mover.setHeight(2);
    return mover;
}

TEST(CharacterMover, FallsLandsAndIsGroundedOnlyAfterTouchingBelow) {
    World world;
    addFloor(world);
    auto& mover = addCharacter(world, {0, 3, 0}); // feet at 2
    // The feet go from 2 to 0.5 and touch nothing, so no flag is set.
    auto flags = mover.move({0, -1.5f, 0});
    EXPECT_TRUE(flags.none());
    EXPECT_FALSE(mover.isGrounded());
    EXPECT_NEAR(mover.transform().position().y, 1.5f, 1e-5f);
    // Asks for 1.5 down with only 0.5 free: the move is cut short at the floor and reports the
    // contact below.
    flags = mover.move({0, -1.5f, 0});
    EXPECT_TRUE(flags.below);
    EXPECT_FALSE(flags.sides || flags.above);
    EXPECT_TRUE(mover.isGrounded());
    EXPECT_NEAR(mover.transform().position().y, 1.0f, 1e-4f) << "feet on the floor";
    mover.move({0, 0.5f, 0});
    EXPECT_FALSE(mover.isGrounded()) << "a move that does not touch below leaves the ground";
    // The character is 0.5 up, so 0.6 down reaches the floor with 0.1 to spare and grounds it
    // again.
    mover.move({0, -0.6f, 0});
    EXPECT_TRUE(mover.isGrounded());
    mover.move({0, 0, 0});
    EXPECT_TRUE(mover.isGrounded()) << "a move of nothing (a frozen frame) still stands on the floor";
    mover.move({0, 0.5f, 0});
    // An empty move must keep the state as it was: grounded on the floor, not grounded in the air.
    mover.move({0, 0, 0});
    EXPECT_FALSE(mover.isGrounded()) << "nor does it land a character in the air";
}

TEST(CharacterMover, HitsACeilingAbove) {
    World world;
    addFloor(world);
    addBox(world, "ceiling", {0, 3.5f, 0}, {10, 1, 10}); // underside at 3
    auto& mover = addCharacter(world, {0, 1, 0});
    // The head is at 2 and the underside at 3, so only 1 of the 2 units is travelled.
    auto flags = mover.move({0, 2, 0});
    EXPECT_TRUE(flags.above);
    EXPECT_NEAR(mover.transform().position().y, 2.0f, 1e-4f);
}

TEST(CharacterMover, SlidesAlongAWall) {
    World world;
    addFloor(world);
    addBox(world, "wall", {2, 1, 0}, {1, 4, 40}); // face at x = 1.5
    auto& mover = addCharacter(world, {0, 1, 0});
    CollisionFlags seen;
    // Each move returns its own flags, so they are gathered over all three. The first move brings
    // x from 0 to 1, where the radius just meets the face at 1.5; the later ones press into the
    // wall while z goes on to 3.
    for (int i = 0; i < 3; ++i) seen |= mover.move({1, -0.1f, 1});
    const glm::vec3 p = mover.transform().position();
    EXPECT_NEAR(p.x, 1.0f, 1e-3f) << "held off the wall by the radius";
    EXPECT_NEAR(p.z, 3.0f, 1e-3f) << "the motion along the wall is kept";
    EXPECT_NEAR(p.y, 1.0f, 1e-3f);
    EXPECT_TRUE(seen.sides && seen.below);
}

TEST(CharacterMover, PassesThroughSolidsOnLayersOutsideItsMaskWhichRaysStillHit) {
    World world;
    addFloor(world);
    // A patch 2 cm over the floor, on layer 8; a wall further on, on the default layer.
    addBox(world, "patch", {0, -0.03f, 2}, {2, 0.1f, 2}).object().setLayer(8);
    addBox(world, "wall", {0, 1, 6}, {2, 2, 1}); // face at z = 5.5
    auto& mover = addCharacter(world, {0, 1, 0});
    // Clears only bit 8, so the floor and the wall on the default layer still count as solid.
    mover.setCollisionMask(~(1 << 8));
    mover.move({0, -0.1f, 0});
    for (int i = 0; i < 20; ++i) {
        mover.move({0, -0.05f, 0.25f});
        const float z = mover.transform().position().z;
        // The patch reaches from z = 1 to 3; with the radius of 0.5 the character is over it
        // between 0.5 and 3.5. Climbing onto it would raise y by 0.02, far more than the
        // tolerance.
        if (z > 0.5f && z < 3.5f) {
            EXPECT_NEAR(mover.transform().position().y, 1.0f, 1e-4f) << "no step onto the patch at z " << z;
            EXPECT_TRUE(mover.isGrounded()) << "on the floor under the patch at z " << z;
        }
    }
    EXPECT_NEAR(mover.transform().position().z, 5.0f, 1e-3f) << "the wall still stops it";
    // The mover's mask belongs to its own moves: a ray with the default mask still finds the patch
    // on layer 8.
    auto hit = PhysicsWorld::of(world).raycast({0, 0.5f, 2}, {0, -1, 0}, 1);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name(), "patch");
}

TEST(CharacterMover, ClimbsStepsUpToTheStepHeightPlusWhatItsRoundBottomStandsOn) {
    // Step height 0.3; radius 0.5 and slope limit 45 add 0.5 (1 - cos 45) = 0.146.
    struct Case {
        float stepTop;
        bool climbs;
    };
    // The limit is 0.3 + 0.146 = 0.446, so 0.44 is climbed and 0.46 is not. The two values bracket
    // it closely, and a change to the slope limit or the radius moves it.
    for (Case c : {Case{0.1f, true}, Case{0.29f, true}, Case{0.44f, true}, Case{0.46f, false}, Case{1, false}}) {
        SCOPED_TRACE(c.stepTop);
        World world;
        addFloor(world);
        addBox(world, "step", {0, c.stepTop / 2, 6}, {10, c.stepTop, 8}); // front face at z = 2
        auto& mover = addCharacter(world, {0, 1, 0});
        mover.setStepHeight(0.3f);
        // Settles the character on the floor first, so that the walk starts grounded.
        mover.move({0, -0.05f, 0});
        ASSERT_TRUE(mover.isGrounded());
        // Twenty moves of 0.25 make 5 units, enough to pass the front face at z = 2 and stand well
        // on the step.
        for (int i = 0; i < 20; ++i) mover.move({0, -0.05f, 0.25f});
        const glm::vec3 p = mover.transform().position();
        if (c.climbs) {
            EXPECT_GT(p.z, 4.5f) << "rounding the edge costs a little of the way";
            EXPECT_NEAR(p.y, 1.0f + c.stepTop, 1e-3f) << "standing on the step";
            EXPECT_TRUE(mover.isGrounded());
        } else {
            // The round bottom's centre is 0.5 up. For a step of 0.46 the edge lies 0.04 below it,
            // so the character stops sqrt(0.25 - 0.0016) = 0.498 before the face, at z = 1.502. A
            // step above the centre meets the full radius and stops it at 1.5.
            const float below = std::max(0.0f, 0.5f - c.stepTop); // the edge meets the round bottom
            EXPECT_NEAR(p.z, 2 - std::sqrt(0.25f - below * below), 1e-3f) << "stopped at the step's edge";
            EXPECT_NEAR(p.y, 1.0f, 1e-3f);
            EXPECT_TRUE(mover.collisionFlags().sides);
        }
    }
}

TEST(CharacterMover, DoesNotTunnelThroughThinObstaclesAtRunningSpeed) {
    // 60 units per second in frames of 1/60 s: one unit per move against a wall half a unit thick.
    struct Case {
        float z0;
        float radius;
    };
    // Around z = -95000 neighbouring floats are 1/128 apart, about 0.008, which is why the
    // position below is compared with a tolerance of 0.01. The radius of 0.1 makes the capsule
    // much thinner than the distance covered in one move.
    for (Case c : {Case{0, 0.5f}, Case{0, 0.1f}, Case{-95000, 0.5f}, Case{-95000, 0.1f}}) {
        SCOPED_TRACE(::testing::Message() << "z0 " << c.z0 << " radius " << c.radius);
        World world;
        addFloor(world, c.z0);
        addBox(world, "obstacle", {0, 1, c.z0 + 10.25f}, {10, 2, 0.5f}); // z0 + 10 .. z0 + 10.5
        auto& mover = addCharacter(world, {0, 1, c.z0}, c.radius);
        // Unhindered, this would carry the character to z0 + 20, well beyond the obstacle.
        for (int i = 0; i < 20; ++i) mover.move({0, -0.2f, 1});
        EXPECT_NEAR(mover.transform().position().z, c.z0 + 10 - c.radius, 0.01f);
        EXPECT_TRUE(mover.collisionFlags().sides);
    }
}

TEST(CharacterMover, LandsOnAThinFloorWhenFallingFast) {
    World world;
    addBox(world, "plank", {0, -0.05f, 0}, {4, 0.1f, 4});
    auto& mover = addCharacter(world, {0, 10, 0});
    // Three moves bring the feet from 9 to 0. The other two each push 3 units down against a plank
    // only 0.1 thick and must not get through.
    for (int i = 0; i < 5; ++i) mover.move({0, -3, 0});
    EXPECT_NEAR(mover.transform().position().y, 1.0f, 1e-3f);
    EXPECT_TRUE(mover.isGrounded());
}

TEST(CharacterMover, HeightZeroRollsAsTheSphereOfItsRadius) {
    // Standing as the runner does (centre 0.5 up, height 1.5) a bar at 1.2 blocks the way; rolling
    // (height 0, centre 0.1 down) leaves a sphere of the radius that passes under it.
    World world;
    addFloor(world);
    addBox(world, "bar", {0, 1.7f, 4}, {10, 1, 1}); // underside at 1.2, from z = 3.5
    auto& mover = addCharacter(world, {0, 0.3f, 0}, 0.3f);
    mover.setCenter({0, 0.5f, 0});
    mover.setHeight(1.5f);
    // The capsule settles with its bottom on the floor, the object at y = 0.25 and the top at 1.5,
    // above the bar's underside at 1.2. It stops at 3.5 - 0.3 = 3.2 although the moves add up to
    // 5.
    for (int i = 0; i < 10; ++i) mover.move({0, -0.1f, 0.5f});
    EXPECT_NEAR(mover.transform().position().z, 3.2f, 1e-3f) << "the standing capsule's top meets the bar";

    mover.setCenter({0, -0.1f, 0});
    // With no height left the capsule's two end points coincide, while the radius stays. The
    // object is still at y = 0.25, which puts the sphere's bottom at 0.25 - 0.1 - 0.3 = -0.15,
    // inside the floor; the moves below must lift it to y = 0.4 as well as carry it forward.
    mover.setHeight(0);
    const Shape rolled = mover.worldShape();
    EXPECT_EQ(rolled.a, rolled.b);
    EXPECT_FLOAT_EQ(rolled.radius, 0.3f);
    EXPECT_NEAR(glm::length(rolled.a - (mover.transform().position() + glm::vec3(0, -0.1f, 0))), 0, 1e-6f);
    for (int i = 0; i < 10; ++i) {
        mover.move({0, -0.1f, 0.5f});
        EXPECT_TRUE(mover.isGrounded());
    }
    const glm::vec3 p = mover.transform().position();
    EXPECT_NEAR(p.z, 8.2f, 1e-3f) << "rolled under";
    EXPECT_NEAR(p.y, 0.4f, 1e-3f) << "the sphere rests on the floor: its bottom is 0.1 + radius below the object";
}

TEST(CharacterMover, IsHitByRaysAndIsNeverATrigger) {
    World world;
    auto& mover = addCharacter(world, {0, 1, 0});
    // Asking a mover to be a trigger has no effect, so it stays solid and visible to rays.
    mover.setTrigger(true);
    EXPECT_FALSE(mover.isTrigger());
    auto hit = PhysicsWorld::of(world).raycast({0, 1, -5}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &mover);
    // The ray starts at z = -5 and meets the capsule's side at -0.5.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    EXPECT_FALSE(PhysicsWorld::of(world).raycast({0, 1, 0}, {0, 0, 1})) << "a ray from inside leaves it";
}

} // namespace
} // namespace engine
