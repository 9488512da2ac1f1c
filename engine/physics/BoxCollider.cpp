/*
 * Keeps the box's edge lengths non-negative, reports real changes through shapeChanged(), and
 * builds the world box from the object's pose, halving the scaled size.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/ObjectPose.h"

namespace engine {

void BoxCollider::setSize(const glm::vec3& size) {
    if (size_ == glm::abs(size)) return;
    size_ = glm::abs(size);
    shapeChanged();
}

Shape BoxCollider::worldShape() const {
    const ObjectPose pose(transform());
    return Shape::box(pose.point(center()), pose.axes, 0.5f * size_ * pose.scale);
}

} // namespace engine
