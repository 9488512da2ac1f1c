#pragma once
// The nearest collider a ray cast reached: where, the surface normal there, and how far along the ray.
#include <glm/glm.hpp>

namespace engine {

class Collider;

struct RayHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

} // namespace engine
