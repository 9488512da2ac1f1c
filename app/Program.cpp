#include "app/Program.h"

#include "app/CommandLine.h"
#include "app/ContentSearch.h"
#include "app/DemoScene.h"
#include "app/PrefsCommand.h"
#include "app/ScriptPictures.h"
#include "app/ScriptRunner.h"
#include "app/SettingsLoader.h"
#include "app/WindowedRun.h"
#include "engine/audio/Audio.h"
#include "engine/core/DataFolder.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/GameWorld.h"
#include "game/run/ProtectedStore.h"
#include "game/run/RunStateFields.h"

#include <chrono>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace lanerunner {

namespace {

constexpr double kHeadlessStep = 1.0 / 60.0;

// The world could not be assembled; the reason is in the log already.
struct StartFailed {};

std::uint64_t seedFrom(const ProgramOptions& options) {
    if (options.seed != 0) return options.seed;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// The game's class-wide run state, as scripts read and write it.
std::vector<ScriptField> gameFields() {
    std::vector<ScriptField> fields;
    for (const game::RunStateField& field : game::runStateFields()) {
        if (!field.get) continue; // restored only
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

// The program's world on the given platform, on its first scene (the menu, or the renderer's test
// scene). The caller owns the store so that it outlives the world (destroy steps may still write);
// it is opened on the data folder, with the world's log writing to the folder's log file.
std::unique_ptr<game::GameWorld> assembleWorld(std::optional<game::ProtectedStore>& store,
                                               const ProgramOptions& options, engine::Window* window,
                                               std::unique_ptr<engine::Clock> clock, engine::Audio::Output sound) {
    game::GamePlatform platform;
    platform.contentFolder = findContentFolder(options.contentDir);
    const game::GameSettings settings = loadSettings(settingsFileIn(platform.contentFolder));
    platform.window = window;
    platform.sound = sound;
    platform.clock = std::move(clock);
    platform.openPreferences = [&](engine::Log& log) -> engine::Preferences& {
        auto dataFolder = engine::prepareDataFolder(options.dataDir);
        log.openFile(dataFolder / "lanerunner.log");
        try {
            store.emplace(game::ProtectedStore::Options{dataFolder, options.deviceId}, settings.protectedStore, log);
        } catch (const std::runtime_error& e) {
            log.error(e.what());
            throw StartFailed{};
        }
        return store->preferences();
    };
    auto game = std::make_unique<game::GameWorld>(std::move(platform), settings);
    engine::World& world = game->world();
    world.random().setSeed(seedFrom(options));
    if (options.demo) registerDemoScene(world); // in the menu's place
    world.loadScene(0);
    return game;
}

int runHeadless(const ProgramOptions& options) {
    ScriptPictures pictures(options.windowWidth, options.windowHeight); // outlives the world's renderer
    std::optional<game::ProtectedStore> store; // outlives the world: destroy steps may still write
    auto game = assembleWorld(store, options, nullptr,
                              std::make_unique<engine::FixedStepClock>(options.fixedDt.value_or(kHeadlessStep)),
                              engine::Audio::Output::Silent);
    engine::Input& input = game->input();
    input.setScreenSize(options.windowWidth, options.windowHeight);
    input.update(); // the size holds from the start, for a script's first swipe or dump too
    if (options.script) return runScript(game->world(), pictures, options);
    const int frames = options.frames.value_or(600);
    for (int i = 0; i < frames; ++i) game->world().runFrame();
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
        return runWithWindow(options, [&](engine::Window& window, std::unique_ptr<engine::Clock> clock) {
            return assembleWorld(store, options, &window, std::move(clock), sound);
        });
    } catch (const StartFailed&) {
        return 1; // logged where it failed
    } catch (const std::exception& e) {
        std::cerr << "lanerunner: " << e.what() << "\n";
        return 1;
    }
}

} // namespace lanerunner
