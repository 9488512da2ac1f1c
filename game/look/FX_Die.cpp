/*
 * Turns the object a little each frame, in proportion to the frame's time.
 */
#include "game/look/FX_Die.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void FX_Die::onFrame() {
    // The step is multiplied on the right, which makes the axes the object's own; 90 degrees per
    // second over a frame of 0.02 s turns it by 1.8 degrees.
    engine::Transform& t = transform();
    t.setLocalRotation(t.localRotation() * engine::Transform::fromEuler(rotation * time().frameTime()));
}

} // namespace game
