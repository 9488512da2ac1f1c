/*
 * Turns a capsule's settings and its object's pose into a world-space shape; the setters store
 * cleaned-up values and report the change.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/ObjectPose.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::setRadius(float radius) {
    if (radius_ == std::abs(radius)) return;
    radius_ = std::abs(radius);
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    if (height_ == std::abs(height)) return;
    height_ = std::abs(height);
    shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
    direction_ = std::clamp(axis, 0, 2);
    shapeChanged();
}

Shape CapsuleCollider::worldShape() const {
    const ObjectPose pose(transform());
    const int k = direction_;
    const float across = std::max(pose.scale[(k + 1) % 3], pose.scale[(k + 2) % 3]);
    const float radius = radius_ * across;
    // With radius 0.5, height 2, direction 1 and scale (1, 3, 2), radius becomes 1 and half 2; the
    // clamp keeps half from going negative.
    const float half = std::max(0.0f, 0.5f * height_ * pose.scale[k] - radius);
    const glm::vec3 c = pose.point(center());
    return Shape::capsule(c - pose.axes[k] * half, c + pose.axes[k] * half, radius);
}

} // namespace engine
