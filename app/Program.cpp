#include "app/Program.h"

#include "app/CommandLine.h"
#include "app/DemoScene.h"
#include "app/WindowedRun.h"
#include "engine/core/DataFolder.h"
#include "engine/core/World.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "game/scenes/GameScenes.h"

#include <chrono>
#include <exception>
#include <iostream>

namespace lanerunner {

namespace {

std::uint64_t seedFrom(const ProgramOptions& options) {
    if (options.seed != 0) return options.seed;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Everything a World needs before its first frame, windowed or headless.
void prepareWorld(engine::World& world, const ProgramOptions& options, engine::Audio::Output sound) {
    auto dataFolder = engine::prepareDataFolder(options.dataDir);
    world.log().openFile(dataFolder / "lanerunner.log");
    world.random().setSeed(seedFrom(options));
    world.addSystem<engine::Input>(); // game code always finds one; headless it is fed by scripts
    world.addSystem<engine::Audio>(world.log(), sound);
    world.addSystem<engine::Display>(); // frame rate and vertical sync, set by the game
    if (options.demo) {
        registerDemoScene(world);
    } else {
        game::registerGameScenes(world);
    }
    world.loadScene(0);
}

int runHeadless(const ProgramOptions& options) {
    engine::World world(std::make_unique<engine::FixedStepClock>(options.fixedDt.value_or(1.0 / 60.0)));
    prepareWorld(world, options, engine::Audio::Output::Silent);
    const int frames = options.frames.value_or(600);
    for (int i = 0; i < frames; ++i) world.runFrame();
    return 0;
}

} // namespace

int runProgram(int argc, char** argv) {
    ParseResult parsed = parseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    try {
        const ProgramOptions& options = *parsed.options;
        if (options.headless && !options.screenshot) return runHeadless(options);
        const auto sound = options.headless ? engine::Audio::Output::Silent : engine::Audio::Output::Device;
        return runWithWindow(options, [&](engine::World& world) { prepareWorld(world, options, sound); });
    } catch (const std::exception& e) {
        std::cerr << "lanerunner: " << e.what() << "\n";
        return 1;
    }
}

} // namespace lanerunner
