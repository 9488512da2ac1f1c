#include "engine/render/FrameWait.h"

#include <thread>

namespace engine {

void waitForFrame(std::chrono::steady_clock::time_point& nextDue, int framesPerSecond) {
    using clock = std::chrono::steady_clock;
    if (framesPerSecond <= 0) return;
    const auto period =
        std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    const auto now = clock::now();
    // After a stall, start counting again rather than rushing frames to catch up.
    if (nextDue < now - period) nextDue = now;
    std::this_thread::sleep_until(nextDue);
    nextDue += period;
}

} // namespace engine
