#pragma once
// The game's assembled world, headless: an in-memory protected store, scripted input, silent sound,
// 1/60 s frames and the flat straight track. Every class-wide run field starts at its value before
// any run and is put back afterwards, so tests don't leak state into each other.
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/storage/MemoryPreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSystem.h"
#include "game/GameWorld.h"
#include "game/run/GameControll.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/RunStateFields.h"
#include "game/runner/AnimationManager.h"
#include "game/runner/Controller.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace game::testing {

class RunTestWorld {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // `adNetwork`: none, the local one whose loads all fail. `track`: the ground of the run scene.
    // `leaderboard`: none, the local one in memory. `videoAds`: none, the local one whose shows all fail.
    // `content`: none, the source tree's (another must outlive the world).
    explicit RunTestWorld(std::unique_ptr<engine::AdNetwork> adNetwork = nullptr,
                          TrackBuilder track = buildStraightTrack,
                          std::unique_ptr<engine::Leaderboard> leaderboard = nullptr,
                          std::unique_ptr<engine::VideoAds> videoAds = nullptr, const GameContent* content = nullptr)
        : game(platform(store, std::move(adNetwork), std::move(track), std::move(leaderboard), std::move(videoAds)),
               testing_support::gameSettings(), content ? *content : testing_support::gameContent()),
          world(game.world()), input(&game.input()), audio(&game.audio()) {}
    ~RunTestWorld() {
        ProtectedPrefs::unconfigure();
        restoreFirstRunState();
    }
    RunTestWorld(const RunTestWorld&) = delete;
    RunTestWorld& operator=(const RunTestWorld&) = delete;

    // Loads the run scene (as the next frame starts) and runs that first frame.
    void startRun() {
        world.loadScene("main");
        frames(1);
    }
    // Takes the fixed obstacles and the lava away, for tests that run longer than the first few.
    void clearTrack() {
        for (auto* o : world.findAllWithTag("Obstracles")) world.destroy(*o);
        for (auto* o : world.findAllWithTag("Lava")) world.destroy(*o);
        frames(1);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) world.runFrame();
    }
    void seconds(float s) { frames(static_cast<int>(std::lround(s / kFrame))); }

    // A drag of (dx, dy) pixels from the middle of the screen, one frame per step, then released.
    void swipe(float dx, float dy) {
        const float x = 640, y = 360;
        input->pointerDown(x, y);
        frames(1);
        input->pointerMove(x + dx, y + dy);
        frames(1);
        input->pointerUp(x + dx, y + dy);
        frames(1);
    }
    void swipeLeft() { swipe(-300, 0); }
    void swipeRight() { swipe(300, 0); }
    void swipeUp() { swipe(0, 300); }
    void swipeDown() { swipe(0, -300); }

    Controller& controller() const { return *world.findComponent<Controller>(true); }
    GameControll& run() const { return *world.findComponent<GameControll>(true); }
    AnimationHandle animation() const { return controller().animationManager->animationState; }
    engine::Transform& runner() const { return controller().transform(); }

    engine::SceneObject* find(const std::string& name) const { return world.findByName(name, true); }
    bool shown(const std::string& name) const {
        engine::SceneObject* o = find(name);
        return o && o->activeInHierarchy();
    }
    std::string text(const std::string& name) const {
        engine::SceneObject* o = find(name);
        auto* label = o ? o->getComponent<engine::TextLabel>() : nullptr;
        return label ? label->text() : "<no label " + name + ">";
    }
    // Clicks the shown button of that name, as a player would.
    void click(const std::string& name) {
        engine::SceneObject* o = world.findByName(name);
        ASSERT_TRUE(o) << "no shown object " << name;
        o->getComponent<engine::Button>()->click();
    }

    std::vector<std::string> sounds() { return audio->takePlayedNames(); }
    static int count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    engine::MemoryPreferences store; // before the world: it outlives it
    GameWorld game;
    engine::World& world;
    engine::Input* input = nullptr;
    engine::Audio* audio = nullptr;

private:
    // Before the world is assembled: the first-run state and the protected store's binding.
    static GamePlatform platform(engine::MemoryPreferences& store, std::unique_ptr<engine::AdNetwork> adNetwork,
                                 TrackBuilder track, std::unique_ptr<engine::Leaderboard> leaderboard,
                                 std::unique_ptr<engine::VideoAds> videoAds) {
        restoreFirstRunState();
        ProtectedPrefs::configure(store, "test-device", testing_support::gameSettings().protectedStore);
        GamePlatform p;
        p.clock = std::make_unique<engine::FixedStepClock>(kFrame);
        p.openPreferences = [&store](engine::Log& log) -> engine::Preferences& {
            log.setStderr(false);
            return store;
        };
        p.adNetwork = std::move(adNetwork);
        p.track = std::move(track);
        p.videoAds = std::move(videoAds);
        if (leaderboard) {
            p.openLeaderboard = [board = std::make_shared<std::unique_ptr<engine::Leaderboard>>(std::move(
                                     leaderboard))](engine::Log&, const std::string&) { return std::move(*board); };
        }
        return p;
    }
};

} // namespace game::testing
