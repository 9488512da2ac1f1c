/*
 * Lowers the runner's ray origin with the body in a roll and raises it again afterwards.
 */
#include "game/scenes/RayPoint.h"

#include "engine/core/Fault.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterMover.h"

#include <algorithm>

namespace game {

void RayPoint::onFrame() {
    engine::SceneObject* runner = object().parent();
    const auto& mover =
        LR_NEEDS(runner ? runner->getComponent<engine::CharacterMover>() : nullptr, "a CharacterMover on its parent");
    glm::vec3 p = transform().localPosition();
    // Standing, the centre is at 0.5 and min(0.3, 0.5) gives 0.3; rolling, it is at -0.1, which
    // wins.
    p.y = std::min(standingHeight, mover.center().y);
    if (p != transform().localPosition()) transform().setLocalPosition(p);
}

} // namespace game
