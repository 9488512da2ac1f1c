#pragma once
// A sphere collider around the centre; the radius (usually 0.5) grows with the largest scale axis.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    Shape worldShape() const override;

private:
    float radius_ = 0.5f;
};

} // namespace engine
