#pragma once
// A headless world with the game's scenes, an in-memory protected store, scripted input and silent
// sound, stepping 1/60 s frames. Every class-wide run field starts at its value before any run and
// is put back afterwards, so tests don't leak state into each other.
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/storage/MemoryPreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSystem.h"
#include "game/run/GameControll.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/ProtectedStoreSettings.h"
#include "game/run/RunStateFields.h"
#include "game/runner/AnimationManager.h"
#include "game/runner/Controller.h"
#include "game/scenes/GameScenes.h"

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

    RunTestWorld() : world(std::make_unique<engine::FixedStepClock>(kFrame)) {
        restoreFirstRunState();
        ProtectedPrefs::configure(store, "test-device",
                                  ProtectedStoreSettings::load(ProtectedStoreSettings::defaultFile()));
        world.log().setStderr(false);
        input = &world.addSystem<engine::Input>();
        audio = &world.addSystem<engine::Audio>(world.log(), engine::Audio::Output::Silent);
        world.addSystem<engine::UiSystem>(world);
        world.addSystem<engine::Display>();
        registerGameScenes(world);
    }
    ~RunTestWorld() {
        ProtectedPrefs::unconfigure();
        restoreFirstRunState();
    }
    RunTestWorld(const RunTestWorld&) = delete;
    RunTestWorld& operator=(const RunTestWorld&) = delete;

    // Loads the run scene (at once, between frames) and runs its first frame.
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
    engine::World world;
    engine::Input* input = nullptr;
    engine::Audio* audio = nullptr;
};

} // namespace game::testing
