#pragma once
// Runs the game in a window (the default), or headless on the offscreen driver when a screenshot is
// asked for: --window WxH, --fullscreen, --screenshot out.png.
#include "app/CommandLine.h"

#include <functional>
#include <memory>

namespace CLI {
class App;
}
namespace engine {
class Clock;
class Window;
} // namespace engine
namespace game {
class GameWorld;
}

namespace lanerunner {

void addWindowOptions(CLI::App& app, ProgramOptions& options);

// `assemble` builds the world drawing into the window, on the given clock, with its first scene
// asked for. Returns the exit code; throws std::runtime_error when the window or the screenshot fails.
using AssembleWorld =
    std::function<std::unique_ptr<game::GameWorld>(engine::Window& window, std::unique_ptr<engine::Clock> clock)>;
// `finished` runs after the last frame, while the world still exists; `ended` after the world is
// gone, with the exit code. On the desktop both have run when this returns; in the browser the
// frames run after it has returned (each called by the page), so what the callbacks use must not
// live on the caller's stack.
void runWithWindow(const ProgramOptions& options, const AssembleWorld& assemble,
                   const std::function<void(game::GameWorld&)>& finished, const std::function<void(int)>& ended);

} // namespace lanerunner
