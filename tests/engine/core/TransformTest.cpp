/*
 * Checks transforms against values worked out by hand, and that a seeded Random repeats itself
 * within its ranges. Vectors are compared axis by axis to within 0.001, because rotations leave
 * small rounding errors. The Random test draws from two generators with the same seed in step, so
 * a draw from one has to be matched by the same draw from the other.
 */
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void expectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST(Transform, WorldAndLocalViewsUnderARotatedScaledParent) {
    World world;
    SceneObject& parent = world.createObject("parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    parent.transform().setLocalScale({2, 2, 2});
    SceneObject& child = world.createObject("child", &parent);
    child.transform().setLocalPosition({0, 0, 1});
    expectNear(child.transform().position(), {12, 0, 0}); // +z turned by 90 degrees about y is +x
    expectNear(child.transform().forward(), {1, 0, 0});
    expectNear(child.transform().lossyScale(), {2, 2, 2});

    child.transform().setPosition({10, 4, 0});
    // The child is 4 above its parent in the world; divided by the parent's scale of 2, that is a
    // local height of 2.
    expectNear(child.transform().localPosition(), {0, 2, 0});

    child.setParent(nullptr);
    expectNear(child.transform().position(), {10, 4, 0}); // keeps its world place
    expectNear(child.transform().eulerAngles(), {0, 90, 0});
}

TEST(Transform, EulerAnglesRoundTripInDegrees) {
    // The angles lie between 0 and 360, and toEuler must answer in that form: 270 coming back as
    // -90 would fail.
    const glm::vec3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 270, 0}, {10, 20, 30}, {350, 45, 5}};
    for (const auto& angles : cases) {
        expectNear(Transform::toEuler(Transform::fromEuler(angles)), angles);
    }
    World world;
    SceneObject& object = world.createObject("o");
    object.transform().setLocalEulerAngles({0, 0, 90});
    expectNear(object.transform().transformDirection({1, 0, 0}), {0, 1, 0});
}

TEST(Random, SeededSequencesRepeatAndStayInRange) {
    Random a(42), b(42);
    bool sawZero = false, sawLast = false;
    for (int i = 0; i < 2000; ++i) {
        int n = a.range(5);
        EXPECT_EQ(n, b.range(5));
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 5);
        sawZero |= n == 0;
        sawLast |= n == 4;
        float v = a.value();
        b.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        glm::vec3 p = a.insideUnitSphere();
        b.insideUnitSphere();
        ASSERT_LE(glm::length(p), 1.0f + 1e-6f);
    }
    EXPECT_TRUE(sawZero && sawLast);
    // An empty range has no number to draw, so its lower bound is returned.
    EXPECT_EQ(a.range(0), 0);
    EXPECT_EQ(a.range(3, 3), 3);
}

} // namespace
} // namespace engine
