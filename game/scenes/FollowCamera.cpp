#include "game/scenes/FollowCamera.h"

#include "engine/core/World.h"

#include <algorithm>

namespace game {

void FollowCamera::onCreate() {
    runner_ = world().findWithTag("Player");
    transform().setEulerAngles({pitchDegrees, 0, 0});
    if (runner_) height_ = runner_->transform().position().y;
    onAfterFrame();
}

void FollowCamera::onAfterFrame() {
    engine::SceneObject* runner = runner_.get();
    if (!runner) return;
    const glm::vec3 p = runner->transform().position();
    // Height follows slowly, so jumps don't shake the view but flight lifts it.
    height_ += (p.y - height_) * std::clamp(3 * time().frameTime(), 0.0f, 1.0f);
    transform().setPosition(glm::vec3(p.x, height_, p.z) + offset);
}

} // namespace game
