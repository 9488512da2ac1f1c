// A controller, through SDL's own virtual joystick, as the Input sees it: plugged in, its buttons
// and stick as key names, and pulled out.
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "tests/support/VirtualGamepad.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing_support::VirtualGamepad;

TEST(Gamepads, ButtonsAndStickBecomeKeysAndUnpluggingLetsGo) {
    Input input;
    auto pad = std::make_unique<VirtualGamepad>();
    VirtualGamepad::pump(input);
    input.update();
    ASSERT_EQ(input.gamepadCount(), 1);

    struct Case {
        SDL_GameControllerButton button;
        const char* key;
    };
    for (const Case c :
         {Case{SDL_CONTROLLER_BUTTON_A, "PadA"}, Case{SDL_CONTROLLER_BUTTON_B, "PadB"},
          Case{SDL_CONTROLLER_BUTTON_START, "PadStart"}, Case{SDL_CONTROLLER_BUTTON_DPAD_UP, "PadUp"},
          Case{SDL_CONTROLLER_BUTTON_DPAD_DOWN, "PadDown"}, Case{SDL_CONTROLLER_BUTTON_DPAD_LEFT, "PadLeft"},
          Case{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "PadRight"}}) {
        pad->button(c.button, true);
        VirtualGamepad::pump(input);
        input.update();
        EXPECT_TRUE(input.keyWentDown(c.key)) << c.key;
        pad->button(c.button, false);
        VirtualGamepad::pump(input);
        input.update();
        EXPECT_TRUE(input.keyWentUp(c.key)) << c.key;
    }

    // The stick counts past half-way and lets go below a third: no flicker in between.
    struct Push {
        SDL_GameControllerAxis axis;
        Sint16 value;
        const char* key;
    };
    for (const Push p : {Push{SDL_CONTROLLER_AXIS_LEFTX, -30000, "PadStickLeft"},
                         Push{SDL_CONTROLLER_AXIS_LEFTX, 30000, "PadStickRight"},
                         Push{SDL_CONTROLLER_AXIS_LEFTY, -30000, "PadStickUp"},
                         Push{SDL_CONTROLLER_AXIS_LEFTY, 30000, "PadStickDown"}}) {
        pad->axis(p.axis, p.value);
        VirtualGamepad::pump(input);
        input.update();
        EXPECT_TRUE(input.keyWentDown(p.key)) << p.key;
        pad->axis(p.axis, static_cast<Sint16>(p.value / 2)); // between release and press: still held
        VirtualGamepad::pump(input);
        input.update();
        EXPECT_TRUE(input.keyHeld(p.key)) << p.key;
        pad->axis(p.axis, 0);
        VirtualGamepad::pump(input);
        input.update();
        EXPECT_FALSE(input.keyHeld(p.key)) << p.key;
    }

    // Pulled out with A held: A is let go and the removal is seen once.
    pad->button(SDL_CONTROLLER_BUTTON_A, true);
    VirtualGamepad::pump(input);
    input.update();
    ASSERT_TRUE(input.keyHeld("PadA"));
    pad.reset();
    VirtualGamepad::pump(input);
    input.update();
    EXPECT_TRUE(input.keyWentUp("PadA"));
    EXPECT_TRUE(input.gamepadWentAway());
    EXPECT_EQ(input.gamepadCount(), 0);
    input.update();
    EXPECT_FALSE(input.gamepadWentAway());
}

TEST(Gamepads, PadKeyNamesAreKeyNamesForScripts) {
    for (std::string_view name : Gamepads::padKeyNames) EXPECT_TRUE(Input::isKeyName(name)) << name;
    EXPECT_FALSE(Input::isKeyName("PadX"));
}

} // namespace
} // namespace engine
