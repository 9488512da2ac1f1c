#include "app/Program.h"

#include "app/CommandLine.h"
#include "app/ContentSearch.h"
#include "app/DemoScene.h"
#include "app/PrefsCommand.h"
#include "app/SettingsLoader.h"
#include "app/WindowedRun.h"
#include "app/automation/BotPlayer.h"
#include "app/automation/Recording.h"
#include "app/automation/ScriptPictures.h"
#include "app/automation/ScriptRunner.h"
#include "app/automation/Soak.h"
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
#include <sstream>
#include <stdexcept>
#include <variant>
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
int runScript(engine::World& world, ScriptPictures& pictures, const ProgramOptions& options, InputRecorder* recorder) {
    std::ifstream file(*options.script);
    if (!file) {
        std::cerr << "lanerunner: cannot read " << options.script->string() << "\n";
        return 2;
    }
    ScriptRunner runner(world, std::cout, std::cerr, options.fixedDt.value_or(kHeadlessStep));
    runner.setFields(gameFields());
    runner.setPictureTaker([&](const std::filesystem::path& path) { return pictures.take(world, path); });
    if (recorder) runner.setCommandObserver([recorder](const std::string& line) { recorder->command(line); });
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
                                               std::unique_ptr<engine::Clock> clock, engine::Audio::Output sound,
                                               std::uint64_t seed, std::optional<game::ModelLibrary> models,
                                               std::unique_ptr<engine::AdNetwork> adNetwork = nullptr) {
    game::GamePlatform platform;
    platform.adNetwork = std::move(adNetwork);
    platform.contentFolder = findContentFolder(options.contentDir);
    const game::GameSettings settings = loadSettings(settingsFileIn(platform.contentFolder));
    platform.models = std::move(models);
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
    world.random().setSeed(seed);
    if (options.demo) registerDemoScene(world); // in the menu's place
    world.loadScene(0);
    return game;
}

// The state a recording ends in: the dump without the sounds, which are those since the last dump.
nlohmann::json endState(engine::World& world) {
    std::ostringstream none;
    ScriptRunner runner(world, none, none);
    runner.setFields(gameFields());
    nlohmann::json state = runner.dump();
    state.erase("sounds");
    return state;
}

bool writeRecording(InputRecorder& recorder, engine::World& world, const std::filesystem::path& path) {
    recorder.recording().endState = endState(world);
    std::ofstream file(path);
    recorder.recording().write(file);
    file.close();
    if (!file) std::cerr << "lanerunner: cannot write the recording " << path.string() << "\n";
    return static_cast<bool>(file);
}

std::variant<Recording, std::string> readRecording(const std::filesystem::path& path) {
    std::ifstream file(path);
    auto read = Recording::read(file);
    if (auto* error = std::get_if<std::string>(&read)) return path.string() + ": " + *error;
    return read;
}

// Plays the recording and checks that it ends where the recorded run did (1 when it does not).
int replay(const Recording& recording, game::GameWorld& game) {
    std::ostringstream none;
    ScriptRunner runner(game.world(), none, std::cerr);
    runner.setFields(gameFields());
    recording.playBack(game.world(), game.input(), [&](const std::string& line) {
        std::istringstream text(line);
        runner.run(text);
    });
    if (recording.endState.is_null()) return 0;
    const auto differing = differingKeys(endState(game.world()), recording.endState);
    if (differing.empty()) return 0;
    std::cerr << "lanerunner: the replay ends in another state than the recorded run:";
    for (const auto& key : differing) std::cerr << " " << key;
    std::cerr << "\n";
    return 1;
}

// Prints the soak's figures as one JSON line; 1 when it failed, with the reasons.
int soak(engine::World& world, double gameMinutes) {
    const SoakReport report = runSoak(world, gameMinutes);
    const SoakLimits limits = soakLimitsOfThisBuild();
    std::cout << report.toJson(limits).dump() << std::endl;
    const auto failures = report.failures(limits);
    for (const auto& failure : failures) std::cerr << "lanerunner: soak: " << failure << "\n";
    return failures.empty() ? 0 : 1;
}

void startBot(engine::World& world, InputRecorder* recorder) {
    ScriptRunner::bot(world).setOn(true);
    if (recorder) recorder->command("bot on");
}

int runHeadless(const ProgramOptions& options) {
    std::optional<Recording> recording;
    if (options.replay) {
        auto read = readRecording(*options.replay);
        if (auto* error = std::get_if<std::string>(&read)) {
            std::cerr << "lanerunner: " << *error << "\n";
            return 2;
        }
        recording = std::get<Recording>(std::move(read));
    }
    const std::uint64_t seed = recording ? recording->seed : seedFrom(options);
    std::unique_ptr<engine::Clock> clock;
    if (recording) {
        clock = std::make_unique<ReplayClock>(recording->frameSeconds);
    } else {
        clock = std::make_unique<engine::FixedStepClock>(options.fixedDt.value_or(kHeadlessStep));
    }
    std::optional<InputRecorder> recorder;
    if (options.record) {
        recorder.emplace(seed);
        clock = recorder->wrap(std::move(clock));
    }

    ScriptPictures pictures(options.windowWidth, options.windowHeight); // outlives the world's renderer
    std::optional<game::ProtectedStore> store; // outlives the world: destroy steps may still write
    auto game = assembleWorld(store, options, nullptr, std::move(clock), engine::Audio::Output::Silent, seed,
                              std::nullopt, options.soak ? soakAdNetwork() : nullptr);
    engine::Input& input = game->input();
    input.setScreenSize(options.windowWidth, options.windowHeight);
    input.update(); // the size holds from the start, for a script's first swipe or dump too
    if (recorder) recorder->listenTo(input);
    if (options.bot || options.soak) startBot(game->world(), recorder ? &*recorder : nullptr);

    int code = 0;
    if (options.soak) code = soak(game->world(), *options.soak);
    if (recording) code = replay(*recording, *game);
    if (code == 0 && options.script)
        code = runScript(game->world(), pictures, options, recorder ? &*recorder : nullptr);
    if (!recording && !options.script && !options.soak) {
        const int frames = options.frames.value_or(600);
        for (int i = 0; i < frames; ++i) game->world().runFrame();
    }
    if (code == 0 && recorder && !writeRecording(*recorder, game->world(), *options.record)) code = 1;
    return code;
}

int runWindowed(const ProgramOptions& options) {
    const auto sound = options.headless ? engine::Audio::Output::Silent : engine::Audio::Output::Device;
    const std::uint64_t seed = seedFrom(options);
    std::optional<InputRecorder> recorder;
    if (options.record) recorder.emplace(seed);
    std::optional<game::ProtectedStore> store; // outlives the window's world
    // Read before the window opens, so that a faulty file stops the start without one; worlds made
    // in the window share what was read.
    std::optional<game::ModelLibrary> models =
        game::ModelLibrary::load(findContentFolder(options.contentDir) / "models");
    bool written = true;
    const int code = runWithWindow(
        options,
        [&](engine::Window& window, std::unique_ptr<engine::Clock> clock) {
            if (recorder) clock = recorder->wrap(std::move(clock));
            auto game = assembleWorld(store, options, &window, std::move(clock), sound, seed, models);
            if (recorder) {
                game->input().update(); // the window's size, kept as the recording's screen
                recorder->listenTo(game->input());
            }
            if (options.bot) startBot(game->world(), recorder ? &*recorder : nullptr);
            return game;
        },
        [&](game::GameWorld& game) {
            if (recorder) written = writeRecording(*recorder, game.world(), *options.record);
        });
    return code == 0 && !written ? 1 : code;
}

} // namespace

int runProgram(int argc, char** argv) {
    if (isPrefsCommand(argc, argv)) return runPrefsCommand(argc - 1, argv + 1);
    ParseResult parsed = parseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    try {
        const ProgramOptions& options = *parsed.options;
        if ((options.headless && !options.screenshot) || options.script || options.replay) {
            return runHeadless(options);
        }
        return runWindowed(options);
    } catch (const StartFailed&) {
        return 1; // logged where it failed
    } catch (const std::exception& e) {
        std::cerr << "lanerunner: " << e.what() << "\n";
        return 1;
    }
}

} // namespace lanerunner
