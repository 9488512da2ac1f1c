#pragma once
// A capsule collider along one of the object's axes (0 = x, 1 = y, usually, 2 = z). The height is the
// full length, caps included (usually 2); a height below two radii leaves a sphere of that radius.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    int direction() const { return direction_; }
    void setDirection(int axis);
    Shape worldShape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

} // namespace engine
