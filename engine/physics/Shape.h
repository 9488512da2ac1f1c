#pragma once
// A collider's shape in world space: an oriented box, or a capsule (a segment swept by a radius; a
// sphere is a capsule whose segment is a single point). The tests below take shapes expressed as
// offsets from a point the caller chooses (the ray origin, the moving capsule): far from the world
// origin (a track at z = -95000) absolute float coordinates are 0.008 apart, their differences are not.
#include "engine/physics/Aabb.h"

#include <glm/glm.hpp>
#include <optional>

namespace engine {

struct Shape {
    enum class Kind { Box, Capsule };

    Kind kind = Kind::Capsule;
    // Box: centre, unit axes (columns) and half extents along them.
    glm::vec3 center{0.0f};
    glm::mat3 axes{1.0f};
    glm::vec3 halfExtents{0.0f};
    // Capsule: the segment from a to b, and the radius around it.
    glm::vec3 a{0.0f};
    glm::vec3 b{0.0f};
    float radius = 0.0f;

    static Shape box(const glm::vec3& center, const glm::mat3& axes, const glm::vec3& halfExtents);
    static Shape capsule(const glm::vec3& a, const glm::vec3& b, float radius);

    Aabb bounds() const;
    // The same shape with `origin` subtracted from its points.
    Shape relativeTo(const glm::vec3& origin) const;
};

struct RayIntersection {
    float distance = 0.0f;
    glm::vec3 normal{0.0f};
};

// A ray from (0, 0, 0) along the unit vector `direction`, against a shape relative to the ray's origin.
// Only entries count: a ray that starts inside the shape does not hit it (starting on its surface and
// heading in hits at distance 0).
std::optional<RayIntersection> intersectRay(const Shape& shape, const glm::vec3& direction);

// Closed shapes: touching counts as overlapping.
bool overlap(const Shape& first, const Shape& second);

// How a capsule (segment a..b, radius) sinks into `other`: moving the capsule by normal x depth
// separates the deepest point found; contact is where it touches `other`. Nothing when apart or
// just touching.
struct Penetration {
    float depth = 0.0f;
    glm::vec3 normal{0.0f};
    glm::vec3 contact{0.0f};
};
std::optional<Penetration> capsulePenetration(const glm::vec3& a, const glm::vec3& b, float radius, const Shape& other);

} // namespace engine
