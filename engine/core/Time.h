#pragma once
// The frame's clock values, as components read them. During physics steps frameTime() is the fixed
// step. A time scale of 0 freezes frame time, scaled time, second-waits and delayed calls.
#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float kFixedStep = 0.02f;            // physics step, seconds
    static constexpr double kMaxFrameSeconds = 1.0 / 3.0; // longer frames are cut, so a stall can't
                                                          // turn into a burst of physics steps

    float frameTime() const { return inPhysicsStep_ ? kFixedStep * timeScale_ : frameTime_; }
    float smoothedFrameTime() const { return smoothedFrameTime_; }
    float unscaledFrameTime() const { return unscaledFrameTime_; }
    float fixedStep() const { return kFixedStep; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    double time() const { return time_; } // scaled seconds since start
    double unscaledTime() const { return unscaledTime_; }
    std::uint64_t frameCount() const { return frameCount_; }
    bool inPhysicsStep() const { return inPhysicsStep_; }

    // Called by the World at the start of each frame.
    void beginFrame(double unscaledSeconds);
    void setInPhysicsStep(bool on) { inPhysicsStep_ = on; }

private:
    float frameTime_ = 0;
    float smoothedFrameTime_ = 0;
    float unscaledFrameTime_ = 0;
    float timeScale_ = 1;
    double time_ = 0;
    double unscaledTime_ = 0;
    std::uint64_t frameCount_ = 0;
    bool inPhysicsStep_ = false;
};

} // namespace engine
