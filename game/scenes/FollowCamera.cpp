#include "game/scenes/FollowCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace game {

void FollowCamera::onCreate() {
    transform().setEulerAngles({pitchDegrees, 0, 0});
    if (target) height_ = target->position().y;
    onAfterFrame();
}

void FollowCamera::onAfterFrame() {
    if (!target) return;
    const glm::vec3 p = target->position();
    // Height follows slowly, so jumps don't shake the view but flight lifts it.
    height_ += (p.y - height_) * std::clamp(3 * time().frameTime(), 0.0f, 1.0f);
    transform().setPosition(glm::vec3(p.x, height_, p.z) + offset);
}

} // namespace game
