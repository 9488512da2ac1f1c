#pragma once
// The frames of a window's run, one step a frame: on the desktop a loop of our own (FrameLoop.cpp); in
// the browser the page's animation frames (FrameLoop.web.cpp), so that nothing waits in between.
#include "app/CommandLine.h"
#include "engine/render/FrameLog.h"
#include "engine/render/Window.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Clock;
}
namespace game {
class GameWorld;
}

namespace lanerunner {

// Everything a window's run keeps from frame to frame, on the heap.
struct WindowedFrames {
    WindowedFrames(const ProgramOptions& options, const engine::WindowOptions& windowOptions,
                   std::function<void(game::GameWorld&)> finished);

    // One frame; false when the run is over (the frame limit, or a close asked for).
    bool step();
    // After the last frame: the frame log written, `finished` run, the world destroyed; the exit code.
    int end();

    ProgramOptions options;
    engine::Window window; // outlives the world, whose renderer draws into the window's context
    std::unique_ptr<game::GameWorld> game;
    std::optional<int> limit;
    engine::FrameLog frameLog;
    std::function<void(game::GameWorld&)> finished;
    int frame = 0;
    bool builtLastFrame = false;
    std::uint64_t uploadedBefore = 0; // the renderer's uploads up to the frame before
};

// The clock of a window's run: the real one; in the browser a fixed step when the page asks for one
// (tests), so that the page's runs are the same runs each time.
std::unique_ptr<engine::Clock> windowClock();

// Steps the frames until the run is over, then calls `ended` with the exit code.
void runFrames(std::unique_ptr<WindowedFrames> frames, std::function<void(int)> ended);

} // namespace lanerunner
