#pragma once
// Whether the swap really waits for the display when vertical sync is asked for. A virtual X
// server, some compositors and drivers return at once, and a loop left to the swap would then spin
// at hundreds of frames a second, burning a battery on a menu. Fed the time between presents: a
// few in a row clearly shorter than the sync's period say the swap does not wait, for good (until
// reset, when the sync changes), and the window then paces itself.
namespace engine {

class SwapWatch {
public:
    static constexpr int kShortInARow = 3;
    // A waiting swap never presents sooner than this share of its period.
    static constexpr double kShortShare = 0.75;

    void reset() {
        shortInARow_ = 0;
        waits_ = true;
    }
    void presented(double intervalSeconds, double periodSeconds) {
        if (!waits_) return;
        shortInARow_ = intervalSeconds < kShortShare * periodSeconds ? shortInARow_ + 1 : 0;
        if (shortInARow_ >= kShortInARow) waits_ = false;
    }
    bool swapWaits() const { return waits_; }

private:
    int shortInARow_ = 0;
    bool waits_ = true;
};

} // namespace engine
