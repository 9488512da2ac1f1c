// Overlap of world shapes right at the boundary: touching overlaps, a hair apart does not.
#include "engine/physics/Shape.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <gtest/gtest.h>

namespace engine {
namespace {

// The last argument is a half size: the cube reaches 1 from its centre, so two unturned cubes
// touch with centres 2 apart. Turned by 45 degrees, its upright edges lie sqrt(2), about 1.414,
// out along x and z.
Shape cube(const glm::vec3& center, float yawDegrees = 0) {
    return Shape::box(center, glm::mat3_cast(Transform::fromEuler({0, yawDegrees, 0})), glm::vec3(1));
}

TEST(ShapeOverlap, Cases) {
    const float r2 = std::sqrt(2.0f);
    // |1 + 1 - 3.5| / sqrt(2) is about 1.061. The nearest point, (1.75, 1.75), lies between the
    // slanted capsule's ends, so its side is tested, not its round caps.
    const float edgeToLine = 1.5f / r2; // from the cube's edge at (1, 1) to the line x + y = 3.5
    struct Case {
        const char* what;
        Shape first, second;
        bool overlaps;
    };
    // The yawed cubes at (2.1, 2.1) have overlapping bounds, as 2.1 is less than 2 * 1.414, but
    // their centres are 2.97 apart along the diagonal, where each reaches only 1. A bounds check
    // alone would fail here.
    const Case cases[] = {
        {"cubes face to face", cube({0, 0, 0}), cube({2, 0, 0}), true},
        {"cubes a hair apart", cube({0, 0, 0}), cube({2.01f, 0, 0}), false},
        {"a yawed cube's corner on a face", cube({0, 0, 0}), cube({1 + r2 - 1e-4f, 0, 0}, 45), true},
        {"a yawed cube's corner off it", cube({0, 0, 0}), cube({1 + r2 + 0.01f, 0, 0}, 45), false},
        {"yawed cubes whose bounds overlap, corner to corner", cube({0, 0, 0}, 45), cube({2.1f, 0, 2.1f}, 45), false},
        {"upright capsule along a face", cube({0, 0, 0}), Shape::capsule({2, -1, 0}, {2, 1, 0}, 1), true},
        {"upright capsule short of it", cube({0, 0, 0}), Shape::capsule({2, -1, 0}, {2, 1, 0}, 0.99f), false},
        {"slanted capsule past an edge", cube({0, 0, 0}),
         Shape::capsule({1.5f, 2, 0}, {3, 0.5f, 0}, edgeToLine + 0.01f), true},
        {"slanted capsule just short", cube({0, 0, 0}), Shape::capsule({1.5f, 2, 0}, {3, 0.5f, 0}, edgeToLine - 0.01f),
         false},
        {"spheres touching", Shape::capsule({0, 0, 0}, {0, 0, 0}, 0.5f), Shape::capsule({1, 0, 0}, {1, 0, 0}, 0.5f),
         true},
        {"spheres apart", Shape::capsule({0, 0, 0}, {0, 0, 0}, 0.5f), Shape::capsule({1, 0, 0}, {1, 0, 0}, 0.49f),
         false},
        {"crossed capsules", Shape::capsule({-1, 0, 0}, {1, 0, 0}, 0.5f), Shape::capsule({0, 1, -1}, {0, 1, 1}, 0.5f),
         true},
        {"crossed capsules apart", Shape::capsule({-1, 0, 0}, {1, 0, 0}, 0.5f),
         Shape::capsule({0, 1, -1}, {0, 1, 1}, 0.49f), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(overlap(c.first, c.second), c.overlaps);
        // Swapping the arguments also covers capsule against box, as the table always puts the box
        // first.
        EXPECT_EQ(overlap(c.second, c.first), c.overlaps) << "either way round";
    }
}

} // namespace
} // namespace engine
