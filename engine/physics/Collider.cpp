/*
 * Ties a component's enabling, disabling and destruction to its registration in the PhysicsWorld,
 * and passes setting changes on to it.
 */
#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::setTrigger(bool trigger) {
    trigger = trigger && canBeTrigger_;
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    shapeChanged();
}

void Collider::setCenter(const glm::vec3& center) {
    if (center_ == center) return;
    center_ = center;
    shapeChanged();
}

bool Collider::takesPart() const {
    return slot_ >= 0 && !isDestroying() && !object().isDestroying() && object().activeInHierarchy();
}

void Collider::onEnable() { PhysicsWorld::of(world()).add(*this); }

void Collider::onDisable() {
    if (physics_) physics_->remove(*this);
}

void Collider::onDestroy() {
    // physics_ stays set after a removal; remove() leaves slot_ at -1, so destroying an already
    // disabled collider does nothing here.
    if (physics_) physics_->remove(*this);
}

void Collider::shapeChanged() {
    if (physics_) physics_->markChanged(*this);
}

} // namespace engine
