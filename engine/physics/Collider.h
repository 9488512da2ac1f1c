#pragma once
// A solid or trigger shape on a scene object, placed by the object's transform (position, rotation,
// scale). Colliders take part while enabled on a shown object that is not being destroyed; they
// register with the world's PhysicsWorld, which the first collider adds when there is none.
// Layers are the object's (SceneObject::layer), read at query time.
#include "engine/core/Component.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/Shape.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class PhysicsWorld;

class Collider : public Component {
public:
    // Triggers report overlaps (enter, stay, exit) and are neither solid nor hit by rays.
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    // Offset of the shape's centre in the object's space.
    const glm::vec3& center() const { return center_; }
    void setCenter(const glm::vec3& center);

    // The shape where the transform puts it now.
    virtual Shape worldShape() const = 0;
    Aabb bounds() const { return worldShape().bounds(); }
    // Enabled, registered, and its object neither hidden nor being destroyed.
    bool takesPart() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Where the collider passed through since the last physics step, besides where it is now: the
    // mover records its way, so trigger volumes it crossed between two steps still see it.
    virtual void pathSinceLastStep(std::vector<Shape>&) const {}
    virtual void forgetPath() {}

protected:
    // Subclasses call this when a setting of the shape changes, so the cached world shape is rebuilt.
    void shapeChanged();
    bool canBeTrigger_ = true;

private:
    friend class PhysicsWorld;
    PhysicsWorld* physics_ = nullptr;
    int slot_ = -1;
    bool trigger_ = false;
    glm::vec3 center_{0.0f};
};

} // namespace engine
