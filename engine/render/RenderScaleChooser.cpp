/*
 * Turns a stream of frame costs into steps along a list of scales. frame gathers costs until a
 * look is over, picks one slow frame's cost and hands it to decide, which records it for the
 * current scale and moves the index by one at most; a higher index is a smaller scale.
 */
#include "engine/render/RenderScaleChooser.h"

#include "engine/core/Fault.h"

#include <algorithm>

namespace engine {

RenderScaleChooser::RenderScaleChooser(std::vector<float> scales) : scales_(std::move(scales)), known_(scales_.size()) {
    LR_ASSERT(!scales_.empty(), "a render scale chooser needs scales to choose from");
}

void RenderScaleChooser::restart(double now) {
    lookFrom_ = now + kSettleSeconds;
    started_ = true;
    seen_.clear();
}

bool RenderScaleChooser::frame(double workSeconds, double budget, double now) {
    // Without an earlier restart, the first frame begins a look at once, with no settling time.
    if (!started_) restart(now - kSettleSeconds);
    if (now < lookFrom_) return false;
    if (skip_ > 0) {
        --skip_;
        return false;
    }
    seen_.push_back(workSeconds);
    if (now - lookFrom_ < kLookSeconds) return false;
    // With 100 frames this is index 89, the 90th cheapest.
    const auto slow = seen_.begin() + static_cast<std::ptrdiff_t>(kSlowShare * static_cast<double>(seen_.size() - 1));
    std::nth_element(seen_.begin(), slow, seen_.end());
    const double cost = *slow;
    seen_.clear();
    lookFrom_ = now;
    const bool changed = decide(cost, budget, now);
    if (changed) skip_ = 2; // the frame being drawn and the one queued were made at the old scale
    return changed;
}

bool RenderScaleChooser::knownAt(std::size_t scale, double now) const {
    return known_[scale].at >= 0 && now - known_[scale].at <= kRememberSeconds;
}

bool RenderScaleChooser::decide(double cost, double budget, double now) {
    known_[at_] = {cost, now};
    const double mark = kBudgetShare * budget;
    const bool lower = at_ + 1 < scales_.size();
    const bool higher = at_ > 0;
    if (higher && knownAt(at_ - 1, now) && known_[at_ - 1].cost <= cost) {
        --at_; // drawing smaller did not pay
        return true;
    }
    if (cost > mark) {
        if (lower && !(knownAt(at_ + 1, now) && known_[at_ + 1].cost >= cost)) {
            ++at_;
            return true;
        }
        return false;
    }
    if (higher) {
        const double larger = scales_[at_ - 1] / scales_[at_];
        // An unknown cost is estimated as growing with the pixels: from scale 0.5 to 1.0, 1 ms
        // becomes 4 ms, under the 7 ms mark of a 10 ms budget, but 2 ms becomes 8 ms and the scale
        // stays.
        const double above = knownAt(at_ - 1, now) ? known_[at_ - 1].cost : cost * larger * larger;
        if (above < mark) {
            --at_;
            return true;
        }
    }
    return false;
}

} // namespace engine
