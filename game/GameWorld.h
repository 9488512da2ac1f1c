#pragma once
// The game's world, put together in one place for the program, the windowed run, the tests and the
// benchmarks: the platform it runs on (a window or none, the sound output, the preferences store,
// the ad network, the clock), the settings and the content loaded at start go in, and out comes a
// World with every system added once, in the order the frame steps them, the class-wide run state
// at its first-run values and the game's scenes registered. Loading the first scene is the
// caller's: the program starts on the menu, tests usually on the run.
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/net/WebRequests.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/Leaderboard.h"
#include "engine/services/PushService.h"
#include "engine/services/VideoAds.h"
#include "game/GameSettings.h"
#include "game/content/GameContent.h"
#include "game/look/ModelLibrary.h"
#include "game/scenes/GeneratedTrack.h"
#include "game/scenes/RunScene.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Display;
class Input;
class Log;
class Preferences;
class Renderer;
class Window;
} // namespace engine

namespace game {

struct GamePlatform {
    // Drawn into when there is one (it must outlive the GameWorld); none: nothing is drawn.
    engine::Window* window = nullptr;
    engine::Audio::Output sound = engine::Audio::Output::Silent;
    // Opens the plain preferences store the protected store sits on, with the world's log (which
    // the store may write to). Called once, before any system; the store must outlive the GameWorld.
    std::function<engine::Preferences&(engine::Log&)> openPreferences;
    std::unique_ptr<engine::Clock> clock = std::make_unique<engine::FixedStepClock>(1.0 / 60.0);
    // The ad network; none: the local one, serving house ads when houseAds is set, else failing
    // every load (what tests and headless runs use).
    std::unique_ptr<engine::AdNetwork> adNetwork;
    bool houseAds = false;
    // The video-ad service; none: the local one, playing its own video when houseAds is set, else
    // failing every show.
    std::unique_ptr<engine::VideoAds> videoAds;
    std::unique_ptr<engine::PushNotifications> push; // none: the local one, which logs its initialisation
    // Opens the leaderboard service for the named local player, after the preferences; none: the
    // local one, in memory.
    std::function<std::unique_ptr<engine::Leaderboard>(engine::Log&, const std::string& playerName)> openLeaderboard;
    // Time limit, and certificates a test trusts; the answer limit is the settings' (web.maxAnswerBytes).
    engine::WebRequests::Options web;
    // Every model and picture, read before a window opens; none: read from the content folder's
    // "models" when the world is put together.
    std::optional<ModelLibrary> models;
    // The ground of the run scene; tests keep the flat straight track whatever the game uses.
    TrackBuilder track = buildGeneratedTrack;
};

class GameWorld {
public:
    // The content must outlive the GameWorld: the world reads it while it runs.
    GameWorld(GamePlatform platform, const GameSettings& settings, const GameContent& content);
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    engine::World& world() { return world_; }
    engine::Input& input() { return *input_; }
    engine::Audio& audio() { return *audio_; }
    engine::Display& display() { return *display_; }
    engine::Renderer* renderer() { return renderer_; } // null without a window

private:
    void addSystems(GamePlatform& platform, const GameSettings& settings, const GameContent& content);

    engine::World world_;
    engine::Input* input_ = nullptr;
    engine::Audio* audio_ = nullptr;
    engine::Display* display_ = nullptr;
    engine::Renderer* renderer_ = nullptr;
};

} // namespace game
