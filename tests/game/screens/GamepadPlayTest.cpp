// A player with only a game controller (SDL's virtual joystick): every button of the menu is
// reached with the d-pad and pressed with A, a run is played, paused with Start, continued from the
// pause panel, and pulling the controller out pauses it again. Also the settings screen, reached
// from the menu, changing what it says it changes.
#include "engine/core/DeviceCalendar.h"
#include "engine/l10n/LongDate.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/PlayerSettings.h"
#include "game/run/GameControll.h"
#include "game/run/ProtectedPrefs.h"
#include "game/runner/CameraShake.h"
#include "game/runner/Controller.h"
#include "tests/game/run/RunTestWorld.h"
#include "tests/support/VirtualGamepad.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

using testing_support::VirtualGamepad;

struct PadWorld : testing::RunTestWorld {
    PadWorld() {
        // Today's gift already paid, so no gift panel comes over the menu.
        ProtectedPrefs::SetString("LastGiftDateTime",
                                  engine::formatLongDate(world.system<engine::DeviceCalendar>()->today()));
        pad = std::make_unique<VirtualGamepad>();
        step(1);
    }
    void step(int count) {
        for (int i = 0; i < count; ++i) {
            VirtualGamepad::pump(*input);
            frames(1);
        }
    }
    void press(SDL_GameControllerButton button) {
        pad->button(button, true);
        step(1);
        pad->button(button, false);
        step(1);
    }
    void openMenu() {
        world.loadScene("menu");
        step(2);
    }
    engine::UiSystem& ui() const { return *world.system<engine::UiSystem>(); }
    static glm::vec2 centre(const engine::UiControl& control) {
        const engine::PixelRect& r = control.object().getComponent<engine::UiRect>()->screenRect();
        return (r.min + r.max) * 0.5f;
    }
    // The buttons a press could reach now, by name.
    std::vector<std::string> reachableButtons() const {
        std::vector<std::string> names;
        for (engine::Button* b : world.findComponents<engine::Button>()) {
            if (b->object().activeInHierarchy() && ui().controlAt(centre(*b)) == b) names.push_back(b->object().name());
        }
        return names;
    }
    // Moves the focus with the d-pad until it rests on `name`: the shortest way of d-pad presses
    // is searched through the UI's own moves, then pressed on the controller. False: no way there.
    bool focusOn(const std::string& name) {
        struct Move {
            SDL_GameControllerButton button;
            glm::vec2 direction;
        };
        const Move moves[] = {{SDL_CONTROLLER_BUTTON_DPAD_UP, {0, 1}},
                              {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {0, -1}},
                              {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {-1, 0}},
                              {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {1, 0}}};
        if (!ui().focusedControl()) press(SDL_CONTROLLER_BUTTON_DPAD_DOWN); // the first press shows the focus
        engine::UiControl* start = ui().focusedControl();
        if (!start) return false;
        std::map<engine::UiControl*, std::vector<SDL_GameControllerButton>> ways{{start, {}}};
        std::deque<engine::UiControl*> open{start};
        while (!open.empty()) {
            engine::UiControl* at = open.front();
            open.pop_front();
            for (const Move& move : moves) {
                ui().focus(at);
                ui().focusToward(move.direction);
                engine::UiControl* next = ui().focusedControl();
                if (!next || ways.contains(next)) continue;
                ways[next] = ways[at];
                ways[next].push_back(move.button);
                open.push_back(next);
            }
        }
        ui().focus(start);
        for (const auto& [control, way] : ways) {
            if (control->object().name() != name) continue;
            for (SDL_GameControllerButton button : way) press(button);
            return ui().focusedControl() == control;
        }
        return false;
    }

    std::unique_ptr<VirtualGamepad> pad;
};

TEST(GamepadPlay, EveryMenuButtonIsReachedWithTheDpadAndPressedWithA) {
    PadWorld t;
    t.openMenu();
    const std::vector<std::string> buttons = t.reachableButtons();
    ASSERT_GE(buttons.size(), 7u);
    for (const std::string& name : buttons) {
        t.openMenu();
        int clicks = 0;
        t.world.findByName(name)->getComponent<engine::Button>()->clicked.add([&clicks] { ++clicks; });
        ASSERT_TRUE(t.focusOn(name)) << name;
        t.press(SDL_CONTROLLER_BUTTON_A);
        EXPECT_EQ(clicks, 1) << name;
    }
}

TEST(GamepadPlay, ARunIsPlayedPausedContinuedAndPausedByUnplugging) {
    PadWorld t;
    t.openMenu();
    ASSERT_TRUE(t.focusOn("playButton"));
    t.press(SDL_CONTROLLER_BUTTON_A);
    for (int frame = 0; frame < 120 && t.world.sceneName() != "main"; ++frame) t.step(1);
    ASSERT_EQ(t.world.sceneName(), "main");
    t.step(2);
    t.clearTrack();

    const float startX = t.runner().position().x;
    t.press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    t.step(30);
    EXPECT_LT(t.runner().position().x, startX - 1) << "the d-pad changes lanes";
    t.pad->axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    t.step(1);
    t.pad->axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    t.step(30);
    EXPECT_NEAR(t.runner().position().x, startX, 0.2f) << "and so does the stick";
    t.pad->axis(SDL_CONTROLLER_AXIS_LEFTY, -32767);
    t.step(1);
    t.pad->axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    t.step(10);
    EXPECT_TRUE(Controller::iJump) << "stick up jumps";
    t.step(90);

    t.press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(GameControll::pause);
    EXPECT_TRUE(t.shown("PausePanel"));
    // While paused the d-pad is the panel's: it moves the focus, not the runner.
    const float pausedX = t.runner().position().x;
    ASSERT_TRUE(t.focusOn("isContinue"));
    EXPECT_EQ(t.runner().position().x, pausedX);
    t.press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(GameControll::pause);
    EXPECT_FALSE(t.shown("PausePanel"));

    t.step(10);
    t.pad->unplug();
    t.step(1);
    EXPECT_TRUE(GameControll::pause) << "pulling the controller out pauses the run";
    EXPECT_TRUE(t.shown("PausePanel"));
}

TEST(GamepadPlay, TheSettingsScreenChangesWhatItSays) {
    PadWorld t;
    t.openMenu();
    ASSERT_TRUE(t.focusOn("OpenSettings"));
    t.press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(t.shown("SettingsPanel"));
    auto pressOn = [&t](const std::string& name) {
        ASSERT_TRUE(t.focusOn(name)) << name;
        t.press(SDL_CONTROLLER_BUTTON_A);
    };
    pressOn("SwitchSound");
    EXPECT_EQ(ProtectedPrefs::GetInt("Mute", -1), 0) << "the protected sound switch";
    EXPECT_TRUE(t.shown("muteBtn")) << "the menu's own switch follows";
    EXPECT_EQ(t.text("SwitchSoundCaption"), "Sound: off");
    pressOn("MusicDown");
    pressOn("MusicDown");
    pressOn("EffectsDown");
    pressOn("SwitchMotion");
    EXPECT_EQ(t.text("NextQualityCaption"), "Quality: auto");
    pressOn("NextQuality");
    EXPECT_EQ(t.text("NextQualityCaption"), "Quality: high");
    pressOn("NextKeys");
    EXPECT_EQ(t.text("MusicValue"), "80%");
    EXPECT_EQ(t.text("EffectsValue"), "90%");
    EXPECT_FLOAT_EQ(t.audio->musicVolume(), 0.8f);
    EXPECT_FLOAT_EQ(t.audio->effectsVolume(), 0.9f);

    // Kept in the plain store, as a later start reads them.
    const PlayerSettings stored = PlayerSettings::load(t.store);
    EXPECT_FLOAT_EQ(stored.musicVolume, 0.8f);
    EXPECT_TRUE(stored.reducedMotion);
    EXPECT_EQ(stored.quality, Quality::High);
    EXPECT_EQ(stored.keys, (KeyMap{"J", "L", "I", "K"}));
    // B closes the screen and goes no further: the menu's quit question stays away, also while B
    // is still held after the screen closed.
    t.pad->button(SDL_CONTROLLER_BUTTON_B, true);
    t.step(5);
    EXPECT_FALSE(t.shown("SettingsPanel"));
    EXPECT_FALSE(t.shown("quitPanel"));
    t.pad->button(SDL_CONTROLLER_BUTTON_B, false);
    t.step(1);
    t.press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(t.shown("quitPanel")) << "with the screen closed, B is the menu's back again";

    // The new keys steer, the camera stays still and the world bends less.
    t.world.loadScene("main");
    t.step(2);
    t.clearTrack();
    const float startX = t.runner().position().x;
    t.input->keyDown("J");
    t.step(1);
    t.input->keyUp("J");
    t.step(30);
    EXPECT_LT(t.runner().position().x, startX - 1);
    EXPECT_TRUE(t.world.findComponent<CameraShake>(true)->still);
}

} // namespace
} // namespace game
