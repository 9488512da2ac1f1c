/*
 * Describes a sphere as a capsule whose two ends are both the posed centre, and signals a shape
 * change only when the radius's absolute value really differs.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/ObjectPose.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::setRadius(float radius) {
    if (radius_ == std::abs(radius)) return;
    radius_ = std::abs(radius);
    shapeChanged();
}

Shape SphereCollider::worldShape() const {
    const ObjectPose pose(transform());
    const glm::vec3 c = pose.point(center());
    return Shape::capsule(c, c, radius_ * std::max({pose.scale.x, pose.scale.y, pose.scale.z}));
}

} // namespace engine
