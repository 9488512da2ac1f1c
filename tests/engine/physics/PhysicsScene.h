/*
 * Builds the objects that the physics tests collide with and cast against. Each function creates
 * an object in the caller's world, places it, gives it one collider and returns that collider, so
 * a test can go on to change the layer or transform of its object. The functions are inline
 * because several test files include them.
 */
#pragma once
// Small builders for physics tests: objects carrying one collider, placed in world units.
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

#include <string>

namespace engine::testing {

// The size is the full extent, not half of it: 2 units around z = 5 put the faces at 4 and 6. A
// scale on the object multiplies it.
inline BoxCollider& addBox(World& world, std::string name, const glm::vec3& position, const glm::vec3& size,
                           bool trigger = false) {
    SceneObject& o = world.createObject(std::move(name));
    o.transform().setPosition(position);
    auto& box = o.addComponent<BoxCollider>();
    box.setSize(size);
    box.setTrigger(trigger);
    return box;
}

inline SphereCollider& addSphere(World& world, std::string name, const glm::vec3& position, float radius,
                                 bool trigger = false) {
    SceneObject& o = world.createObject(std::move(name));
    o.transform().setPosition(position);
    auto& sphere = o.addComponent<SphereCollider>();
    sphere.setRadius(radius);
    sphere.setTrigger(trigger);
    return sphere;
}

// The height includes both round ends, so radius 0.5 and height 2 leave a straight core 1 unit
// long.
inline CapsuleCollider& addCapsule(World& world, std::string name, const glm::vec3& position, float radius,
                                   float height) {
    SceneObject& o = world.createObject(std::move(name));
    o.transform().setPosition(position);
    auto& capsule = o.addComponent<CapsuleCollider>();
    capsule.setRadius(radius);
    capsule.setHeight(height);
    return capsule;
}

} // namespace engine::testing
