#pragma once
// An axis-aligned box in world space, min <= max on every axis; the broad phase works on these.
#include <glm/glm.hpp>

namespace engine {

struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    bool overlaps(const Aabb& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }
    Aabb merged(const Aabb& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Aabb grown(float margin) const { return {min - glm::vec3(margin), max + glm::vec3(margin)}; }
};

} // namespace engine
