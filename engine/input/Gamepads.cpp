/*
 * Turns SDL controller events into key presses and releases on Input. handleEvent() takes each
 * event and finds its controller in open_, which is keyed by SDL's instance id and filled and
 * emptied by the added and removed events. Buttons go straight to press(), while stick motion
 * first passes through axis(), which turns a position into two opposite directions. The names held
 * by each pad are what lets press() drop repeats and lets a removal release what was still down.
 */
#include "engine/input/Gamepads.h"

#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

namespace {

std::string_view buttonName(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "PadUp";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "PadDown";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "PadLeft";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "PadRight";
    case SDL_CONTROLLER_BUTTON_A: return "PadA";
    case SDL_CONTROLLER_BUTTON_B: return "PadB";
    case SDL_CONTROLLER_BUTTON_START: return "PadStart";
    // An empty name marks a button the game does not use; handleEvent() drops it.
    default: return {};
    }
}

} // namespace

bool Gamepads::isPadKeyName(std::string_view name) {
    return std::find(padKeyNames.begin(), padKeyNames.end(), name) != padKeyNames.end();
}

bool Gamepads::start() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) return true;
    return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

Gamepads::~Gamepads() {
    for (auto& [id, pad] : open_) SDL_GameControllerClose(pad.controller);
}

void Gamepads::handleEvent(const SDL_Event& event, Input& input) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
        SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
        if (!controller) return;
        // The added event carries a device index, but the later events carry the instance id, so
        // the id is read from the opened controller.
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        if (open_.contains(id)) {
            SDL_GameControllerClose(controller); // opened already: SDL counts the opens
            return;
        }
        open_[id].controller = controller;
        input.gamepadAdded();
        return;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        auto found = open_.find(event.cdevice.which);
        if (found == open_.end()) return;
        // What it held is let go, as it would be on the controller itself.
        for (const std::string& name : found->second.held) {
            // A name that another pad still holds stays down: if two pads hold PadA and one is
            // unplugged, no keyUp is sent.
            if (!std::any_of(open_.begin(), open_.end(), [&](const auto& other) {
                    return other.first != found->first && other.second.held.contains(name);
                })) {
                input.keyUp(name);
            }
        }
        SDL_GameControllerClose(found->second.controller);
        // Erased last, because the loop and the close above still read this entry.
        open_.erase(found);
        input.gamepadRemoved();
        return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        auto found = open_.find(event.cbutton.which);
        const std::string_view name = buttonName(event.cbutton.button);
        if (found == open_.end() || name.empty()) return;
        press(found->second, name, event.type == SDL_CONTROLLERBUTTONDOWN, input);
        return;
    }
    case SDL_CONTROLLERAXISMOTION: {
        auto found = open_.find(event.caxis.which);
        if (found != open_.end()) axis(found->second, event.caxis, input);
        return;
    }
    default: return;
    }
}

void Gamepads::press(Pad& pad, std::string_view name, bool down, Input& input) {
    if (down) {
        // Stick motion asks for the same press again and again; only the first insertion into held
        // sends a keyDown.
        if (pad.held.emplace(name).second) input.keyDown(std::string(name));
    } else if (auto found = pad.held.find(name); found != pad.held.end()) {
        pad.held.erase(found);
        input.keyUp(std::string(name));
    }
}

void Gamepads::axis(Pad& pad, const SDL_ControllerAxisEvent& event, Input& input) {
    std::string_view negative;
    std::string_view positive;
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        negative = "PadStickLeft";
        positive = "PadStickRight";
    } else if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        // The controller's y axis grows downwards.
        negative = "PadStickUp";
        positive = "PadStickDown";
    } else {
        return;
    }
    // An int, since negating the lowest axis value, -32768, gives 32768, which does not fit in
    // Sint16.
    const int value = event.value;
    // Between the two thresholds neither branch runs and the direction keeps its state: 20000
    // presses the positive name, 12000 leaves it held, and 10000 releases it.
    auto update = [&](std::string_view name, int amount) {
        if (amount >= kStickPress)
            press(pad, name, true, input);
        else if (amount < kStickRelease)
            press(pad, name, false, input);
    };
    update(negative, -value);
    update(positive, value);
}

} // namespace engine
