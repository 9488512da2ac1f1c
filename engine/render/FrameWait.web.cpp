#include "engine/render/FrameWait.h"

#include <emscripten.h>

namespace engine {

// The page's timer calls the next frame after the period; the frame itself returns at once. Called
// only while vertical sync is off, which has already put the page's frame loop on its timer.
void waitForFrame(std::chrono::steady_clock::time_point&, int framesPerSecond) {
    if (framesPerSecond > 0) emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, 1000 / framesPerSecond);
}

} // namespace engine
