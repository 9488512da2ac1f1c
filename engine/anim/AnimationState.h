#pragma once
// The playing state of one clip on an Animation component: its speed, its time and wrap mode.
// Normalised time is time / length: 0 at the start, 1 at the end of one pass, and past 1 for a
// clip that loops or clamps (2.5 after two and a half passes). Speed and wrap mode stay with the
// state when the clip stops; the time goes back to 0.
#include "engine/anim/AnimationClip.h"

#include <memory>
#include <string>

namespace engine {

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const AnimationClip> clip) : clip_(std::move(clip)) {
        wrapMode = clip_->wrapMode();
    }

    const AnimationClip& clip() const { return *clip_; }
    const std::string& name() const { return clip_->name(); }
    float length() const { return clip_->length(); }

    float speed = 1; // 1 = as authored; 0 holds the pose
    float time = 0;  // seconds played, scaled by speed
    WrapMode wrapMode = WrapMode::Once;

    float normalizedTime() const { return length() > 0 ? time / length() : 0; }
    void setNormalizedTime(float t) { time = t * length(); }
    bool playing() const { return playing_; }

private:
    friend class Animation;
    std::shared_ptr<const AnimationClip> clip_;
    bool playing_ = false;
};

} // namespace engine
