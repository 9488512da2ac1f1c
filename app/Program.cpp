#include "app/Program.h"

#include "app/CommandLine.h"
#include "app/DemoScene.h"
#include "app/PrefsCommand.h"
#include "app/ScriptPictures.h"
#include "app/ScriptRunner.h"
#include "app/WindowedRun.h"
#include "engine/audio/Audio.h"
#include "engine/core/DataFolder.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/storage/PreferencesService.h"
#include "engine/ui/UiSystem.h"
#include "game/run/ProtectedStore.h"
#include "game/run/RunStateFields.h"
#include "game/scenes/GameScenes.h"

#include <chrono>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <vector>

namespace lanerunner {

namespace {

constexpr double kHeadlessStep = 1.0 / 60.0;

std::uint64_t seedFrom(const ProgramOptions& options) {
    if (options.seed != 0) return options.seed;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// The game's class-wide run state, as scripts read and write it.
std::vector<ScriptField> gameFields() {
    std::vector<ScriptField> fields;
    for (const game::RunStateField& field : game::runStateFields()) {
        fields.push_back({field.name, field.get, [set = field.set](const std::string& text) { return set(text); }});
    }
    return fields;
}

// The script is read line by line as it runs; --screenshot writes the picture after its last line.
int runScript(engine::World& world, ScriptPictures& pictures, const ProgramOptions& options) {
    std::ifstream file(*options.script);
    if (!file) {
        std::cerr << "lanerunner: cannot read " << options.script->string() << "\n";
        return 2;
    }
    ScriptRunner runner(world, std::cout, std::cerr, options.fixedDt.value_or(kHeadlessStep));
    runner.setFields(gameFields());
    runner.setPictureTaker([&](const std::filesystem::path& path) { return pictures.take(world, path); });
    if (const int code = runner.run(file)) return code;
    if (options.screenshot) {
        if (auto error = pictures.take(world, *options.screenshot)) {
            std::cerr << "lanerunner: " << *error << "\n";
            return 1;
        }
    }
    return 0;
}

// Everything a World needs before its first frame, windowed or headless. The caller owns the store
// so that it outlives the world (destroy steps may still write). Returns false after logging why.
bool prepareWorld(engine::World& world, std::optional<game::ProtectedStore>& store, const ProgramOptions& options,
                  engine::Audio::Output sound) {
    auto dataFolder = engine::prepareDataFolder(options.dataDir);
    world.log().openFile(dataFolder / "lanerunner.log");
    try {
        store.emplace(game::ProtectedStore::Options{dataFolder, options.deviceId}, world.log());
    } catch (const std::runtime_error& e) {
        world.log().error(e.what());
        return false;
    }
    world.addSystem<engine::PreferencesService>(store->preferences());
    world.random().setSeed(seedFrom(options));
    world.addSystem<engine::Input>();         // game code always finds one; headless it is fed by scripts
    world.addSystem<engine::UiSystem>(world); // canvases: layout, text, presses; follows the input's screen size
    world.addSystem<engine::Audio>(world.log(), sound);
    world.addSystem<engine::Display>(); // frame rate and vertical sync, set by the game
    if (options.demo) {
        registerDemoScene(world);
    } else {
        game::registerGameScenes(world);
    }
    world.loadScene(0);
    return true;
}

int runHeadless(const ProgramOptions& options) {
    ScriptPictures pictures(options.windowWidth, options.windowHeight); // outlives the world's renderer
    std::optional<game::ProtectedStore> store; // outlives the world: destroy steps may still write
    engine::World world(std::make_unique<engine::FixedStepClock>(options.fixedDt.value_or(kHeadlessStep)));
    if (!prepareWorld(world, store, options, engine::Audio::Output::Silent)) return 1;
    auto& input = *world.system<engine::Input>();
    input.setScreenSize(options.windowWidth, options.windowHeight);
    input.update(); // the size holds from the start, for a script's first swipe or dump too
    if (options.script) return runScript(world, pictures, options);
    const int frames = options.frames.value_or(600);
    for (int i = 0; i < frames; ++i) world.runFrame();
    return 0;
}

} // namespace

int runProgram(int argc, char** argv) {
    if (isPrefsCommand(argc, argv)) return runPrefsCommand(argc - 1, argv + 1);
    ParseResult parsed = parseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    try {
        const ProgramOptions& options = *parsed.options;
        if ((options.headless && !options.screenshot) || options.script) return runHeadless(options);
        const auto sound = options.headless ? engine::Audio::Output::Silent : engine::Audio::Output::Device;
        std::optional<game::ProtectedStore> store; // outlives the window's world
        return runWithWindow(options, [&](engine::World& world) { return prepareWorld(world, store, options, sound); });
    } catch (const std::exception& e) {
        std::cerr << "lanerunner: " << e.what() << "\n";
        return 1;
    }
}

} // namespace lanerunner
