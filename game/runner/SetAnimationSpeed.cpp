/*
 * Sets the Animation's default clip to animSpeed once at creation, then in each frame stops the
 * Animation if Controller::iDie is set while that clip plays.
 */
#include "game/runner/SetAnimationSpeed.h"

#include "engine/anim/Animation.h"
#include "game/runner/Controller.h"

namespace game {

void SetAnimationSpeed::onCreate() {
    animation_ = getComponent<engine::Animation>();
    if (!animation_) return;
    if (engine::AnimationState* clip = animation_->state(animation_->defaultClip)) clip->speed = animSpeed;
}

void SetAnimationSpeed::onFrame() {
    if (Controller::iDie && animation_ && animation_->isPlaying(animation_->defaultClip)) animation_->stop();
}

} // namespace game
