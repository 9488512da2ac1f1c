#pragma once
// The part of view space a perspective projection shows, for culling: a sphere wholly outside one
// of its six planes cannot reach the picture. The curving shader moves geometry sideways and up by
// an amount that grows with the square of its distance ahead; bend() moves a sphere the same way
// and widens it by how much the move differs across its depth, so nothing bent into view is lost.
#include <glm/glm.hpp>

#include <array>

namespace engine {

struct BoundingSphere {
    glm::vec3 center{0.0f};
    float radius = 0.0f;
};

class ViewVolume {
public:
    explicit ViewVolume(const glm::mat4& projection);

    // `sphere` in view space (looking down -z).
    bool mayShow(const BoundingSphere& sphere) const;

    // The view-space sphere as the curving shader draws it: xy += offset * (ahead / distance)^2,
    // ahead being -z (not below 0). distance <= 0: not bent.
    static BoundingSphere bend(const BoundingSphere& sphere, const glm::vec2& offset, float distance);

private:
    std::array<glm::vec4, 6> planes_; // inside: dot(xyz, p) + w >= 0, xyz of unit length
};

} // namespace engine
