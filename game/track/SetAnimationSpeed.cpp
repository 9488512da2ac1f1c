/*
 * Sets the default clip's speed once at creation, then polls the runner's death flag every frame;
 * without a state for that clip, no speed is set.
 */
#include "game/track/SetAnimationSpeed.h"

#include "engine/anim/Animation.h"
#include "engine/core/Fault.h"
#include "game/runner/Controller.h"

namespace game {

void SetAnimationSpeed::onCreate() {
    animation_ = &LR_NEEDS(getComponent<engine::Animation>(), "an Animation beside it");
    if (engine::AnimationState* clip = animation_->state(animation_->defaultClip)) clip->speed = animSpeed;
}

void SetAnimationSpeed::onFrame() {
    if (Controller::iDie && animation_->isPlaying(animation_->defaultClip)) animation_->stop();
}

} // namespace game
