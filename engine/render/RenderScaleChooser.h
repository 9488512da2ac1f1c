#pragma once
// Chooses the share of the window's size the 3D scene is drawn at, from what frames cost: the
// highest scale whose frames stay under a share of the frame budget, or, when none does, the
// cheapest. It looks at a few seconds of frames at a time, so it changes at most once per look, and
// at nothing in the first second after a restart (a run's start, whose first frames are not like
// the rest). The slow frames of a look (its 90th percentile) stand for the scale's cost, remembered
// for a while: it steps down one scale when that passes the mark and the scale below is not known
// to cost as much; up one when the scale above is known to cost no more, or when even a frame that
// cost all in pixels would stay under the mark there. So it never swings back and forth, also
// where drawing smaller and stretching costs more than it saves.
#include <cstddef>
#include <vector>

namespace engine {

class RenderScaleChooser {
public:
    static constexpr double kBudgetShare = 0.7;
    static constexpr double kLookSeconds = 3.0;
    static constexpr double kSettleSeconds = 1.0;    // after a restart
    static constexpr double kSlowShare = 0.9;        // the frame that stands for a look
    static constexpr double kRememberSeconds = 60.0; // how long a scale's cost is trusted

    // `scales`, highest first; starts on the highest.
    explicit RenderScaleChooser(std::vector<float> scales);

    // A run begins: the frames seen so far are dropped, the scale kept.
    void restart(double now);
    // One drawn frame's work (seconds, at the scale shown when it was drawn), at `now` (seconds),
    // against a frame budget of `budget` seconds. Returns whether the scale changed.
    bool frame(double workSeconds, double budget, double now);
    float scale() const { return scales_[at_]; }

private:
    struct Known {
        double cost = 0;
        double at = -1; // < 0: never measured
    };
    bool decide(double cost, double budget, double now);
    bool knownAt(std::size_t scale, double now) const;

    std::vector<float> scales_;
    std::vector<Known> known_;
    std::size_t at_ = 0;
    double lookFrom_ = 0;
    bool started_ = false;
    int skip_ = 0; // frames drawn before a change, still on their way
    std::vector<double> seen_;
};

} // namespace engine
