#pragma once
// A box collider: size (full edge lengths, usually 1) around the centre, in the object's space.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    const glm::vec3& size() const { return size_; }
    void setSize(const glm::vec3& size);
    Shape worldShape() const override;

private:
    glm::vec3 size_{1.0f};
};

} // namespace engine
