#pragma once
// Where frame time comes from: the real clock in a window, a fixed step in headless runs, so a
// headless run with the same seed and input is the same run.
#include <chrono>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Unscaled seconds since the previous call (the first call returns the first frame's step).
    virtual double nextFrameSeconds() = 0;
};

class RealClock : public Clock {
public:
    RealClock() : last_(std::chrono::steady_clock::now()) {}
    double nextFrameSeconds() override {
        auto now = std::chrono::steady_clock::now();
        double dt = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        return dt;
    }

private:
    std::chrono::steady_clock::time_point last_;
};

class FixedStepClock : public Clock {
public:
    explicit FixedStepClock(double step = 1.0 / 60.0) : step_(step) {}
    double nextFrameSeconds() override { return step_; }
    double step() const { return step_; }

private:
    double step_;
};

} // namespace engine
