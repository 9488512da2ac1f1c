#include "engine/render/ViewVolume.h"

#include <algorithm>

namespace engine {

ViewVolume::ViewVolume(const glm::mat4& projection) {
    // Each plane is the last row of the projection plus or minus one of the others.
    const glm::mat4 rows = glm::transpose(projection);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
    for (glm::vec4& p : planes_) p /= glm::length(glm::vec3(p));
}

bool ViewVolume::mayShow(const BoundingSphere& sphere) const {
    for (const glm::vec4& p : planes_) {
        if (glm::dot(glm::vec3(p), sphere.center) + p.w < -sphere.radius) return false;
    }
    return true;
}

BoundingSphere ViewVolume::bend(const BoundingSphere& sphere, const glm::vec2& offset, float distance) {
    if (distance <= 0.0f || offset == glm::vec2(0.0f)) return sphere;
    auto pull = [&](float z) {
        const float k = std::max(-z, 0.0f) / distance;
        return k * k;
    };
    const float atCenter = pull(sphere.center.z);
    // The pull grows with depth, so across the sphere it lies between its values at the near and far ends.
    const float spread =
        std::max(pull(sphere.center.z - sphere.radius) - atCenter, atCenter - pull(sphere.center.z + sphere.radius));
    BoundingSphere bent = sphere;
    bent.center += glm::vec3(offset * atCenter, 0.0f);
    bent.radius += glm::length(offset) * spread;
    return bent;
}

} // namespace engine
