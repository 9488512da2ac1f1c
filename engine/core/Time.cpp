#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::beginFrame(double unscaledSeconds) {
    double dt = std::clamp(unscaledSeconds, 0.0, kMaxFrameSeconds);
    unscaledFrameTime_ = static_cast<float>(dt);
    frameTime_ = static_cast<float>(dt * timeScale_);
    // Smoothed over about ten frames; starts at the first frame's value.
    smoothedFrameTime_ = frameCount_ == 0 ? frameTime_ : smoothedFrameTime_ + (frameTime_ - smoothedFrameTime_) * 0.1f;
    time_ += frameTime_;
    unscaledTime_ += dt;
    ++frameCount_;
}

} // namespace engine
