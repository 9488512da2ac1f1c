#include "app/WindowedRun.h"

#include "app/FrameLoop.h"
#include "app/MemoryRelease.h"

#include "engine/core/DataFolder.h"
#include "engine/core/World.h"
#include "engine/input/Gamepads.h"
#include "engine/net/AppLifetime.h"
#include "engine/render/Display.h"
#include "engine/render/FrameLog.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "game/GameWorld.h"
#include "game/PlayerSettings.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lanerunner {

namespace {

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 16384;

// Decimal digits only, all of `text`: no sign, blanks or hexadecimal. Nothing past int's range.
std::optional<int> sideOf(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void parseSize(const std::string& text, ProgramOptions& options) {
    const size_t x = text.find_first_of("xX");
    const auto w = x == std::string::npos ? std::nullopt : sideOf(std::string_view(text).substr(0, x));
    const auto h = x == std::string::npos ? std::nullopt : sideOf(std::string_view(text).substr(x + 1));
    if (!w || !h || *w < kSmallestSide || *h < kSmallestSide || *w > kLargestSide || *h > kLargestSide) {
        throw CLI::ValidationError("--window", "expected WIDTHxHEIGHT in pixels, each from " +
                                                   std::to_string(kSmallestSide) + " to " +
                                                   std::to_string(kLargestSide) + ", such as 540x960, not " + text);
    }
    options.windowWidth = *w;
    options.windowHeight = *h;
    options.windowGiven = true;
}

// For the start-up benchmark: a line with the wall-clock time of a presented frame.
void reportFrame(const char* which) {
    if (!std::getenv("LANERUNNER_REPORT_FIRST_FRAME")) return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(stderr, "%s at %.6f\n", which, std::chrono::duration<double>(now).count());
}

std::unique_ptr<engine::Clock> clockFor(const ProgramOptions& options) {
    if (options.headless) return std::make_unique<engine::FixedStepClock>(options.fixedDt.value_or(1.0 / 60.0));
    return windowClock();
}

} // namespace

void addWindowOptions(CLI::App& app, ProgramOptions& o) {
    app.add_option_function<std::string>(
           "--window", [&o](const std::string& text) { parseSize(text, o); },
           "Window size in pixels, WIDTHxHEIGHT (default 540x960); a window for this run even where the "
           "settings say fullscreen")
        ->type_name("WxH");
    app.add_flag("--fullscreen", o.fullscreen, "Fill the screen");
    app.add_option("--screenshot", o.screenshot,
                   "Write the last frame to this PNG file (with --headless: "
                   "drawn offscreen; in a window: needs --frames)");
    app.add_flag("--draw-all", o.drawAll,
                 "With --headless and --screenshot: draw every frame offscreen, not only the last (for measuring "
                 "what drawing costs in a run that does not depend on the clock)");
    app.add_flag("--demo", o.demo, "Show the renderer's test scene instead of the game");
    app.add_flag("--uncapped", o.uncapped, "Draw as fast as possible: no vertical sync, no frame rate cap");
    app.add_option("--quality", o.quality,
                   "The 3D scene's quality for this run: auto (chosen in play), high (full size), "
                   "medium (75%) or low (50%); default: the player's setting")
        ->check(CLI::IsMember({"auto", "high", "medium", "low"}));
}

WindowedFrames::WindowedFrames(const ProgramOptions& given, const engine::WindowOptions& windowOptions,
                               std::function<void(game::GameWorld&)> whenFinished)
    : options(given), window(windowOptions),
      limit(given.headless ? std::optional<int>(given.frames.value_or(600)) : given.frames),
      frameLog(limit.value_or(0)), finished(std::move(whenFinished)) {}

bool WindowedFrames::step() {
    if (limit && frame >= *limit) return false;
    engine::World& world = game->world();
    window.pumpEvents(world);
    if (window.quitRequested() || world.system<engine::AppLifetime>()->quitRequested()) return false;
    const bool last = limit && frame == *limit - 1;
    // Offscreen only the kept frame is drawn: the others would cost time and show nothing.
    if (options.headless) game->renderer()->setDrawing(last || options.drawAll);
    const bool loadingBefore = world.sceneLoading();
    const std::uint64_t scenesBefore = world.scenesBuilt();
    world.runFrame();
    // The frames of a load, the one that builds a scene and the next, which runs its start steps,
    // are loading for the frame log, not play.
    const bool built = world.scenesBuilt() != scenesBefore;
    const bool loading = loadingBefore || world.sceneLoading() || built || builtLastFrame;
    // The frame after a scene was built has run its start steps and let go of what the scene before
    // held (its objects, fonts no label uses any more): the freed pages back to the system.
    if (builtLastFrame) releaseFreeMemory();
    builtLastFrame = built;
    if (last && options.screenshot) {
        const glm::ivec2 size = window.drawableSize();
        engine::writePng(*options.screenshot, size.x, size.y, window.readPixels());
    }
    window.present(game->display());
    if (frame == 0) {
        reportFrame("first scene frame");
        // Controllers after the first frame is shown: their drivers can take seconds to start.
        if (!options.headless) engine::Gamepads::start();
    }
    const std::uint64_t uploaded = engine::Renderer::uploadedBytes();
    const engine::RenderStats& drawn = game->renderer()->lastFrameStats();
    frameLog.frameShown(loading, game->renderer()->renderScale(), drawn.drawCalls, drawn.triangles,
                        uploaded - uploadedBefore);
    uploadedBefore = uploaded;
    ++frame;
    return true;
}

int WindowedFrames::end() {
    if (!frameLog.write()) throw std::runtime_error("cannot write the frame log");
    if (finished) finished(*game);
    game.reset();
    return 0;
}

namespace {

// The quality the run starts with: the command line's, else the player's stored one. At High and
// Auto (which stays at full size where it can) the window keeps a depth buffer and the scene at
// full size goes straight into it; at Medium and Low it has none, where alone a scene drawn smaller
// pays (WindowOptions::depthBuffer). A quality changed in play is drawn right in either window, at
// that window's costs.
game::Quality startQuality(const ProgramOptions& options) {
    if (options.quality) return game::PlayerSettings::qualityNamed(*options.quality).value_or(game::Quality::Auto);
    if (options.resetSettings) return game::Quality::Auto;
    return game::PlayerSettings::storedQuality(options.dataDir.value_or(engine::defaultDataFolder()));
}

} // namespace

void runWithWindow(const ProgramOptions& options, const AssembleWorld& assemble,
                   const std::function<void(game::GameWorld&)>& finished, const std::function<void(int)>& ended) {
    if (options.screenshot && !options.headless && !options.frames) {
        throw std::runtime_error("--screenshot in a window needs --frames, to know which frame to keep");
    }
    engine::WindowOptions windowOptions;
    windowOptions.width = options.windowWidth;
    windowOptions.height = options.windowHeight;
    windowOptions.fullscreen = options.fullscreen;
    windowOptions.offscreen = options.headless;
    windowOptions.uncapped = options.uncapped;
    const game::Quality quality = startQuality(options);
    windowOptions.depthBuffer = quality == game::Quality::Auto || quality == game::Quality::High;
    // The window outlives the world, whose renderer draws into the window's context.
    auto frames = std::make_unique<WindowedFrames>(options, windowOptions, finished);
    if (!options.headless) {
        // Something to look at at once: the first shaded frame waits for the GL driver's shader
        // compiler to start up, which takes a while in software.
        frames->window.showBlank();
        reportFrame("first frame");
    }
    frames->game = assemble(frames->window, clockFor(options));
    // The flags decide for this run, whatever the player's settings say: --fullscreen fills the
    // screen, --window keeps a window of its size, --quality sets the 3D scene's quality.
    engine::Display& display = frames->game->display();
    if (options.fullscreen)
        display.setFullscreen(true);
    else if (options.windowGiven)
        display.setFullscreen(false);
    if (options.quality)
        game::PlayerSettings::applyQuality(*game::PlayerSettings::qualityNamed(*options.quality),
                                           frames->game->world());
    runFrames(std::move(frames), ended);
}

} // namespace lanerunner
