/*
 * Reads the balance after the frame step and eases the label towards it; a change in the middle of
 * a count starts a new one from the sum then on screen.
 */
#include "game/screens/GoldCounter.h"

#include "engine/core/Time.h"
#include "game/run/Gold.h"

#include <algorithm>
#include <cmath>

namespace game {

std::int64_t GoldCounter::shownAt(std::int64_t from, std::int64_t to, float age) {
    const float t = std::clamp(age / kSeconds, 0.0f, 1.0f);
    // Cubic ease-out: 0.25 s into 0 to 800, t is 0.5, eased 0.875, and 700 shows.
    const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    return from + std::llround(static_cast<double>(to - from) * eased);
}

void GoldCounter::onAfterFrame() {
    if (!label || !show) return;
    const std::int64_t balance = Gold::balance();
    if (!started_) {
        started_ = true;
        from_ = to_ = shown_ = balance;
    } else if (balance != to_) {
        from_ = shown_;
        to_ = balance;
        age_ = 0;
    }
    if (age_ < kSeconds) age_ += time().unscaledFrameTime();
    shown_ = shownAt(from_, to_, age_);
    show(*label, shown_);
}

} // namespace game
