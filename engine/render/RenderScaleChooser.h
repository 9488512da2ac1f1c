#pragma once
// Chooses the share of the window's size the 3D scene is drawn at, from what frames cost: the
// highest scale whose frames stay under a share of the frame budget. It looks at a few seconds of
// frames at a time, so it changes at most once per look, and nothing in the first second after a
// restart (a run's start, whose first frames are not like the rest). It steps down one scale when
// the slow frames (the 90th percentile) pass the mark, and up one only when even a frame costing
// all in pixels would stay under it at the higher scale, so it never swings back and forth.
#include <cstddef>
#include <vector>

namespace engine {

class RenderScaleChooser {
public:
    static constexpr double kBudgetShare = 0.7;
    static constexpr double kLookSeconds = 3.0;
    static constexpr double kSettleSeconds = 1.0; // after a restart
    static constexpr double kSlowShare = 0.9;     // the frame that stands for a look

    // `scales`, highest first; starts on the highest.
    explicit RenderScaleChooser(std::vector<float> scales);

    // A run begins: what was seen is dropped, the scale kept.
    void restart(double now);
    // One drawn frame's work (seconds, at the scale shown when it was drawn), at `now` (seconds),
    // against a frame budget of `budget` seconds. Returns whether the scale changed.
    bool frame(double workSeconds, double budget, double now);
    float scale() const { return scales_[at_]; }

private:
    bool decide(double budget);

    std::vector<float> scales_;
    std::size_t at_ = 0;
    double lookFrom_ = 0;
    bool started_ = false;
    int skip_ = 0; // frames drawn before a change, still on their way
    std::vector<double> seen_;
};

} // namespace engine
