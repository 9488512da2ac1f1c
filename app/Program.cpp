#include "app/Program.h"

#include "app/CommandLine.h"
#include "app/ContentSearch.h"
#include "app/DemoScene.h"
#include "app/FreshDataFolder.h"
#include "app/GameScriptFields.h"
#include "app/MemoryRelease.h"
#include "app/PrefsCommand.h"
#include "app/SettingsLoader.h"
#include "app/StopSignal.h"
#include "app/StoreLog.h"
#include "app/WindowedRun.h"
#include "app/automation/BotPlayer.h"
#include "app/automation/Recording.h"
#include "app/automation/ScriptPictures.h"
#include "app/automation/ScriptRunner.h"
#include "app/automation/Soak.h"
#include "engine/audio/Audio.h"
#include "engine/core/DataFolder.h"
#include "engine/core/DeviceCalendar.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/net/AppLifetime.h"
#include "engine/render/Window.h"
#include "engine/services/LocalLeaderboard.h"
#include "engine/storage/PreferencesService.h"
#include "game/ContentNames.h"
#include "game/GameWorld.h"
#include "game/PlayerSettings.h"
#include "game/content/GameContent.h"
#include "game/run/ProtectedStore.h"
#include "game/run/RunStateFields.h"
#include "game/startup/StartupFlows.h"

#include <chrono>
#include <csignal>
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

// The script is read line by line as it runs; --screenshot writes the picture after its last line.
int runScript(engine::World& world, ScriptPictures& pictures, const ProgramOptions& options, InputRecorder* recorder) {
    std::ifstream file(*options.script);
    if (!file) {
        std::cerr << "lanerunner: cannot read " << options.script->string() << "\n";
        return 2;
    }
    ScriptRunner runner(world, std::cout, std::cerr, options.fixedDt.value_or(kHeadlessStep));
    runner.setFields(gameScriptFields());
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

// What the program reads at start, before any window opens: the settings and the whole content.
// The first fault throws its one line, which stops the start with status 1.
struct StartData {
    game::GameSettings settings;
    game::GameContent content;
};

std::unique_ptr<const StartData> readStartData(const ProgramOptions& options) {
    const std::filesystem::path folder = findContentFolder(options.contentDir);
    game::GameSettings settings = loadSettings(settingsFileIn(folder));
    return std::make_unique<const StartData>(StartData{std::move(settings), game::GameContent::load(folder)});
}

// The program's world on the given platform, on its first scene (the startup questions, or the
// renderer's test scene). The caller owns the store and the start data so that they outlive the world
// (destroy steps may still write); the store is opened on the data folder, with the world's log
// writing to the folder's log file.
std::unique_ptr<game::GameWorld> assembleWorld(std::optional<game::ProtectedStore>& store, StoreLog& storeLog,
                                               const StartData& start, const ProgramOptions& options,
                                               engine::Window* window, std::unique_ptr<engine::Clock> clock,
                                               engine::Audio::Output sound, std::uint64_t seed,
                                               const std::optional<std::string>& ads, InputRecorder* recorder,
                                               std::optional<game::ModelLibrary> models,
                                               std::unique_ptr<engine::AdNetwork> adNetwork = nullptr) {
    const game::GameSettings& settings = start.settings;
    game::GamePlatform platform;
    platform.adNetwork = std::move(adNetwork);
    // Headless runs see no ads unless asked to, so their logs and dumps stay those of the game alone.
    const std::string network = ads.value_or(options.headless ? "failing" : settings.ads.network);
    platform.houseAds = network == "house";
    if (recorder) recorder->recording().ads = network;
    platform.models = std::move(models);
    platform.window = window;
    platform.sound = sound;
    platform.clock = std::move(clock);
    platform.openPreferences = [&](engine::Log& log) -> engine::Preferences& {
        auto dataFolder = engine::prepareDataFolder(options.dataDir);
        const auto logFile = dataFolder / "lanerunner.log";
        const bool logged = log.openFile(logFile);
        try {
            store.emplace(game::ProtectedStore::Options{dataFolder, options.deviceId}, settings.protectedStore,
                          storeLog.attach(log, logged ? std::optional(logFile) : std::nullopt));
        } catch (const std::runtime_error& e) {
            log.error(e.what());
            throw StartFailed{};
        }
        // Before the world reads the settings.
        if (options.resetSettings) {
            try {
                game::PlayerSettings::forget(store->preferences());
            } catch (const std::exception& e) {
                log.error(std::string("the settings could not be reset: ") + e.what());
            }
        }
        return store->preferences();
    };
    // The scores sit in the preferences' database, in a table of their own.
    platform.openLeaderboard = [&](engine::Log& log, const std::string& playerName) {
        return std::make_unique<engine::LocalLeaderboard>(store->database().connection(), playerName, log);
    };
    auto game = std::make_unique<game::GameWorld>(std::move(platform), settings, start.content);
    engine::World& world = game->world();
    world.random().setSeed(seed);
    if (options.date)
        world.system<engine::DeviceCalendar>()->setToday(*engine::DeviceCalendar::parseIsoDate(*options.date));
    if (options.demo) registerDemoScene(world); // in the menu's place
    if (options.resetConsent) {
        engine::Preferences& plain = world.system<engine::PreferencesService>()->preferences();
        world.system<Overture::StartupFlows>()->forgetAnswers(plain);
    }
    world.loadScene(options.demo ? 0 : game::Scenes::Startup.buildIndex);
    return game;
}

// The state a recording ends in: the dump without the sounds, which are those since the last dump.
nlohmann::json endState(engine::World& world) {
    std::ostringstream none;
    ScriptRunner runner(world, none, none);
    runner.setFields(gameScriptFields());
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

// The day the run starts on is part of its state (the menu's daily gift): a replay on another day
// plays it on the recorded one.
void recordDate(InputRecorder& recorder, engine::World& world) {
    recorder.command("date " + engine::DeviceCalendar::isoDate(world.system<engine::DeviceCalendar>()->today()));
}

// Plays the recording and checks that it ends where the recorded run did. 1 when it does not, or
// when one of its commands fails (said with the file and the line).
int replay(const Recording& recording, const std::filesystem::path& file, game::GameWorld& game) {
    std::ostringstream none;
    ScriptRunner runner(game.world(), none, std::cerr);
    runner.setFields(gameScriptFields());
    runner.setPlace(file.string() + ": line ");
    const bool played = recording.playBack(game.world(), game.input(), [&](const Recording::Event& event) {
        auto parsed = parseScript(event.command); // checked when the recording was read
        auto* script = std::get_if<Script>(&parsed);
        if (!script) return false;
        for (ScriptCommand& command : script->commands) command.line = event.line;
        return runner.run(*script) == 0;
    });
    if (!played) return 1;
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

// A run whose kept changes are lost at the end failed, whatever it did before.
int finishStore(std::optional<game::ProtectedStore>& store, int code) {
    const bool written = !store || store->finish();
    return code == 0 && !written ? 1 : code;
}

int runHeadless(const ProgramOptions& given) {
    // A replay's `prefs set` lines write the store: without a named folder it gets a fresh one, not
    // the player's saves. Made first, so that it outlives the store and the log kept in it.
    std::optional<FreshDataFolder> freshFolder;
    ProgramOptions options = given;
    if (options.replay && !options.dataDir) {
        freshFolder.emplace();
        options.dataDir = freshFolder->path();
    }
    std::optional<Recording> recording;
    if (options.replay) {
        auto read = readRecording(*options.replay);
        if (auto* error = std::get_if<std::string>(&read)) {
            std::cerr << "lanerunner: " << *error << "\n";
            return 1;
        }
        recording = std::get<Recording>(std::move(read));
    }
    const auto start = readStartData(options);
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

    ScriptPictures pictures(options.windowWidth, options.windowHeight,
                            options.quality); // outlives the world's renderer
    StoreLog storeLog;
    std::optional<game::ProtectedStore> store; // outlives the world: destroy steps may still write
    DetachStoreLog detach{storeLog};
    auto game =
        assembleWorld(store, storeLog, *start, options, nullptr, std::move(clock), engine::Audio::Output::Silent, seed,
                      recording ? std::optional<std::string>(recording->ads) : options.ads,
                      recorder ? &*recorder : nullptr, std::nullopt, options.soak ? soakAdNetwork() : nullptr);
    engine::Input& input = game->input();
    input.setScreenSize(options.windowWidth, options.windowHeight);
    input.update(); // the size holds from the start, for a script's first swipe or dump too
    if (recorder) {
        recorder->listenTo(input);
        recordDate(*recorder, game->world());
    }
    if (options.bot || options.soak) startBot(game->world(), recorder ? &*recorder : nullptr);
    if (options.botIdle) {
        ScriptRunner::bot(game->world()).setOn(true);
        ScriptRunner::bot(game->world()).setSteers(false);
    }
    stopOnSignals(game->world());

    int code = 0;
    try {
        if (options.soak) code = soak(game->world(), *options.soak);
        if (recording) code = replay(*recording, *options.replay, *game);
        if (code == 0 && options.script)
            code = runScript(game->world(), pictures, options, recorder ? &*recorder : nullptr);
        if (!recording && !options.script && !options.soak) {
            const int frames = options.frames.value_or(600);
            for (int i = 0; i < frames && !game->world().system<engine::AppLifetime>()->quitRequested(); ++i)
                game->world().runFrame();
        }
        if (code == 0 && recorder && !writeRecording(*recorder, game->world(), *options.record)) code = 1;
    } catch (const StoppedBySignal& stop) {
        std::cerr << "lanerunner: stopped by " << signalName(stop.signal) << "\n";
        code = 128 + stop.signal; // the shell's status of a run a signal ended
    }
    game.reset(); // destroy steps may still write
    storeLog.detach();
    return finishStore(store, code);
}

// What a window's run keeps until it ends: in the browser it ends long after runWindowed() has
// returned to the page, so none of it is on the stack.
struct WindowedSession {
    explicit WindowedSession(const ProgramOptions& given) : options(given) {}

    ProgramOptions options;
    std::unique_ptr<const StartData> start;
    std::optional<InputRecorder> recorder;
    StoreLog storeLog;
    std::optional<game::ProtectedStore> store; // outlives the window's world
    std::optional<game::ModelLibrary> models;
    bool written = true;
    std::optional<int> code; // once the run has ended
};

void assembleInWindow(WindowedSession& s) {
    const ProgramOptions& options = s.options;
    const auto sound = options.headless ? engine::Audio::Output::Silent : engine::Audio::Output::Device;
    const std::uint64_t seed = seedFrom(options);
    if (options.record) s.recorder.emplace(seed);
    runWithWindow(
        options,
        [&s, sound, seed](engine::Window& window, std::unique_ptr<engine::Clock> clock) {
            const ProgramOptions& o = s.options;
            InputRecorder* recorder = s.recorder ? &*s.recorder : nullptr;
            if (recorder) clock = recorder->wrap(std::move(clock));
            auto game = assembleWorld(s.store, s.storeLog, *s.start, o, &window, std::move(clock), sound, seed, o.ads,
                                      recorder, s.models);
            if (recorder) {
                game->input().update(); // the window's size, kept as the recording's screen
                recorder->listenTo(game->input());
                recordDate(*recorder, game->world());
            }
            if (o.bot) startBot(game->world(), recorder);
            if (o.botIdle) {
                ScriptRunner::bot(game->world()).setOn(true);
                ScriptRunner::bot(game->world()).setSteers(false);
            }
            return game;
        },
        [&s](game::GameWorld& game) {
            if (s.recorder) s.written = writeRecording(*s.recorder, game.world(), *s.options.record);
        },
        [&s](int code) {
            s.storeLog.detach(); // the world is gone
            s.code = finishStore(s.store, code == 0 && !s.written ? 1 : code);
        });
}

int runWindowed(const ProgramOptions& options) {
    auto session = std::make_unique<WindowedSession>(options);
    WindowedSession& s = *session;
    s.start = readStartData(s.options); // before the window: a fault opens none
    // Read before the window opens, so that a faulty file stops the start without one; worlds made
    // in the window share what was read.
    s.models = game::ModelLibrary::load(s.start->content.folder / "models", s.start->content.segments.buildings(),
                                        s.start->content.characters.skinPictures());
    // The reading's scratch (parsed files, their bytes) back to the system: much of it sat in the
    // model reader's helper threads' heaps, which the frames' thread never reuses.
    releaseFreeMemory();
    // The store's log detached before the store goes, on every way out but the browser's.
    struct Detach {
        StoreLog* log;
        ~Detach() {
            if (log) log->detach();
        }
    } detach{&s.storeLog};
    assembleInWindow(s);
    if (s.code) return *s.code;
    // In the browser the frames run on after this returns: the run keeps the session until the page
    // is closed.
    detach.log = nullptr;
    session.release();
    return 0;
}

} // namespace

int runProgram(int argc, char** argv) {
    // A file grown past the size limit (ulimit -f) then fails to write, which the store reports
    // and keeps the change for, instead of the signal ending the program on the spot.
    std::signal(SIGXFSZ, SIG_IGN);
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
    } catch (const engine::NoDisplay& e) {
        std::cerr << "lanerunner: " << e.what() << "\n"
                  << "lanerunner: the game's window needs a display; --headless runs it without one\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "lanerunner: " << e.what() << "\n";
        return 1;
    }
}

} // namespace lanerunner
