#pragma once
// Holds the frames to a rate where vertical sync does not: on the desktop by sleeping until the next
// frame is due (FrameWait.cpp); in the browser, where nothing may block, by having the page call the
// frame at that rate instead (FrameWait.web.cpp).
#include <chrono>

namespace engine {

// `nextDue` is the caller's, kept between frames.
void waitForFrame(std::chrono::steady_clock::time_point& nextDue, int framesPerSecond);

} // namespace engine
