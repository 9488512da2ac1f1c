#include "app/FrameLoop.h"

#include "app/GameScriptFields.h"
#include "app/automation/ScriptRunner.h"
#include "engine/core/Clock.h"
#include "engine/render/ImageFile.h"
#include "game/GameWorld.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>

namespace lanerunner {

namespace {

struct PageLoop {
    std::unique_ptr<WindowedFrames> frames;
    std::function<void(int)> ended;
};

PageLoop* running = nullptr;

void endLoop(PageLoop* loop, int code) {
    emscripten_cancel_main_loop();
    running = nullptr;
    loop->frames.reset();
    auto ended = std::move(loop->ended);
    delete loop;
    ended(code);
}

// A fault in a frame ends the run as the desktop's would: one line, exit status 1.
void frame(void* argument) {
    auto* loop = static_cast<PageLoop*>(argument);
    try {
        if (loop->frames->step()) return;
        endLoop(loop, loop->frames->end());
    } catch (const std::exception& e) {
        std::cerr << "lanerunner: " << e.what() << "\n";
        endLoop(loop, 1);
    }
}

// clang-format off
EM_JS(double, pageFixedStep, (), { return Module.laneRunnerFixedStep || 0; });
// clang-format on

std::string resultJson(int code, const std::string& out, const std::string& errors) {
    return nlohmann::json{{"code", code}, {"out", out}, {"errors", errors}}.dump();
}

// The real clock, or while the page sets a fixed step (LaneRunner.module.laneRunnerFixedStep, or
// "?step=" in the address) that step a frame: a test then gets the same run whatever the machine's
// speed, and may slow the game while it acts.
class PageClock final : public engine::Clock {
public:
    double nextFrameSeconds() override {
        const double real = real_.nextFrameSeconds();
        const double step = pageFixedStep();
        return step > 0 ? step : real;
    }

private:
    engine::RealClock real_;
};

} // namespace

std::unique_ptr<engine::Clock> windowClock() { return std::make_unique<PageClock>(); }

// The page calls frame() at each animation frame (or at the game's frame rate, see FrameWait); this
// returns to the page at once, leaving the frames' state on the heap.
void runFrames(std::unique_ptr<WindowedFrames> frames, std::function<void(int)> ended) {
    running = new PageLoop{std::move(frames), std::move(ended)};
    emscripten_set_main_loop_arg(frame, running, 0, false);
}

} // namespace lanerunner

// The page's script call (LaneRunner.script): the commands run between two of the page's frames; the
// frames a command waits run back to back, as in a headless run. A `screenshot` writes the canvas's
// picture into the page's file system. Returns a JSON text the caller frees.
extern "C" EMSCRIPTEN_KEEPALIVE char* lanerunner_script(const char* text) {
    using namespace lanerunner;
    std::ostringstream out, errors;
    int code = 2;
    if (!running) {
        errors << "lanerunner: the game is not running\n";
    } else {
        WindowedFrames& frames = *running->frames;
        engine::World& world = frames.game->world();
        ScriptRunner runner(world, out, errors);
        runner.setFields(gameScriptFields());
        runner.setPictureTaker([&frames](const std::filesystem::path& path) -> std::optional<std::string> {
            const glm::ivec2 size = frames.window.drawableSize();
            try {
                engine::writePng(path, size.x, size.y, frames.window.readPixels());
            } catch (const std::exception& e) {
                return e.what();
            }
            return std::nullopt;
        });
        std::istringstream script(text ? text : "");
        try {
            code = runner.run(script);
        } catch (const std::exception& e) {
            errors << "lanerunner: " << e.what() << "\n";
        }
    }
    const std::string json = resultJson(code, out.str(), errors.str());
    char* copy = static_cast<char*>(std::malloc(json.size() + 1));
    std::memcpy(copy, json.c_str(), json.size() + 1);
    return copy;
}
