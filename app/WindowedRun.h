#pragma once
// Runs the game in a window (the default), or headless on the offscreen driver when a screenshot is
// asked for: --window WxH, --fullscreen, --screenshot out.png.
#include "app/CommandLine.h"

#include <functional>

namespace CLI {
class App;
}
namespace engine {
class World;
}

namespace lanerunner {

void addWindowOptions(CLI::App& app, ProgramOptions& options);

// `prepare` adds the systems and loads the first scene (false: it failed and said why, exit code 1);
// the renderer is added after it. Returns the exit code; throws std::runtime_error when the window
// or the screenshot fails.
int runWithWindow(const ProgramOptions& options, const std::function<bool(engine::World&)>& prepare);

} // namespace lanerunner
