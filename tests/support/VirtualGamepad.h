#pragma once
// A game controller made by SDL itself (its virtual joystick, mapped as a standard controller), for
// tests that play with a controller: buttons and the stick are set here, and pump() hands SDL's
// events to an Input as the window's event pump would.
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace testing_support {

class VirtualGamepad {
public:
    VirtualGamepad() {
        if (!engine::Gamepads::start()) throw std::runtime_error(std::string("no game controllers: ") + SDL_GetError());
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        if (index < 0) throw std::runtime_error(std::string("no virtual joystick: ") + SDL_GetError());
        joystick_ = SDL_JoystickOpen(index);
        if (!joystick_) throw std::runtime_error(std::string("cannot open the virtual joystick: ") + SDL_GetError());
        id_ = SDL_JoystickInstanceID(joystick_);
    }
    ~VirtualGamepad() { unplug(); }
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    void button(SDL_GameControllerButton which, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, which, down ? 1 : 0);
    }
    void axis(SDL_GameControllerAxis which, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, which, value); }

    // Pulls it out; SDL reports the removal at the next pump.
    void unplug() {
        if (!joystick_) return;
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id_ && SDL_JoystickIsVirtual(i)) {
                SDL_JoystickDetachVirtual(i);
                break;
            }
        }
    }

    // SDL's controller events so far, to `input` (other events are dropped).
    static void pump(engine::Input& input) {
        SDL_GameControllerUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event)) input.handleEvent(event);
    }

private:
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID id_ = -1;
};

} // namespace testing_support
