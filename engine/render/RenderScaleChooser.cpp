#include "engine/render/RenderScaleChooser.h"

#include "engine/core/Fault.h"

#include <algorithm>

namespace engine {

RenderScaleChooser::RenderScaleChooser(std::vector<float> scales) : scales_(std::move(scales)) {
    LR_ASSERT(!scales_.empty(), "a render scale chooser needs scales to choose from");
}

void RenderScaleChooser::restart(double now) {
    lookFrom_ = now + kSettleSeconds;
    started_ = true;
    seen_.clear();
}

bool RenderScaleChooser::frame(double workSeconds, double budget, double now) {
    if (!started_) restart(now - kSettleSeconds);
    if (now < lookFrom_) return false;
    if (skip_ > 0) {
        --skip_;
        return false;
    }
    seen_.push_back(workSeconds);
    if (now - lookFrom_ < kLookSeconds) return false;
    const bool changed = decide(budget);
    seen_.clear();
    lookFrom_ = now;
    if (changed) skip_ = 2; // the frame being drawn and the one queued were made at the old scale
    return changed;
}

bool RenderScaleChooser::decide(double budget) {
    if (seen_.empty()) return false;
    const auto slow = seen_.begin() + static_cast<std::ptrdiff_t>(kSlowShare * static_cast<double>(seen_.size() - 1));
    std::nth_element(seen_.begin(), slow, seen_.end());
    const double cost = *slow;
    const double mark = kBudgetShare * budget;
    if (cost > mark && at_ + 1 < scales_.size()) {
        ++at_;
        return true;
    }
    if (at_ > 0) {
        const double larger = scales_[at_ - 1] / scales_[at_];
        if (cost * larger * larger < mark) {
            --at_;
            return true;
        }
    }
    return false;
}

} // namespace engine
