/*
 * Runs a window's frames in a blocking loop, then destroys them before calling `ended`, which
 * relies on the world being gone.
 */
#include "app/FrameLoop.h"

#include "engine/core/Clock.h"
#include "game/GameWorld.h"

namespace lanerunner {

std::unique_ptr<engine::Clock> windowClock() { return std::make_unique<engine::RealClock>(); }

void runFrames(std::unique_ptr<WindowedFrames> frames, std::function<void(int)> ended) {
    while (frames->step()) {
    }
    const int code = frames->end();
    frames.reset();
    ended(code);
}

} // namespace lanerunner
