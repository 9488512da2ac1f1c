#include "app/Program.h"

#include "app/CommandLine.h"
#include "app/ScriptRunner.h"
#include "engine/core/DataFolder.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Input.h"
#include "game/scenes/GameScenes.h"

#include <chrono>
#include <exception>
#include <fstream>
#include <sstream>
#include <iostream>

namespace lanerunner {

namespace {

std::uint64_t seedFrom(const ProgramOptions& options) {
    if (options.seed != 0) return options.seed;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

int runScript(engine::World& world, const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    auto parsed = parseScript(text.str());
    if (auto* error = std::get_if<ScriptError>(&parsed)) {
        std::cerr << "lanerunner: " << path.string() << " line " << error->line << ": " << error->message << "\n";
        return 2;
    }
    ScriptRunner runner(world, std::cout, std::cerr);
    return runner.run(std::get<Script>(parsed));
}

int runHeadless(const ProgramOptions& options) {
    engine::World world(std::make_unique<engine::FixedStepClock>(options.fixedDt.value_or(1.0 / 60.0)));
    auto dataFolder = engine::prepareDataFolder(options.dataDir);
    world.log().openFile(dataFolder / "lanerunner.log");
    world.random().setSeed(seedFrom(options));
    world.addSystem<engine::Input>(); // game code always finds one; headless it is fed by scripts
    game::registerGameScenes(world);
    world.addSystem<engine::Input>();
    world.loadScene(0);
    if (options.script) return runScript(world, *options.script);
    const int frames = options.frames.value_or(600);
    for (int i = 0; i < frames; ++i) world.runFrame();
    return 0;
}

} // namespace

int runProgram(int argc, char** argv) {
    ParseResult parsed = parseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    try {
        return runHeadless(*parsed.options);
    } catch (const std::exception& e) {
        std::cerr << "lanerunner: " << e.what() << "\n";
        return 1;
    }
}

} // namespace lanerunner
