#pragma once
// Game controllers (SDL's game-controller layer), seen by the game as keys: the buttons and the
// left stick become key names of their own (padKeyNames), pressed and released through the Input
// queue like the keyboard's, so scripts and recordings can use them too. A controller plugged in is
// opened at once; one pulled out lets go of what it held and is reported as a removal, which the
// run answers by pausing.
//
// The subsystem is started by start(), after the first frame is shown: opening the controller
// drivers can take seconds on some machines, and the window must not wait for it. Before that,
// and headless, no controller is seen.
#include <SDL.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Input;

class Gamepads {
public:
    // Every name a controller presses: the d-pad, A, B, Start and the stick's four directions.
    static constexpr std::array<std::string_view, 11> padKeyNames = {
        "PadUp",    "PadDown",    "PadLeft",      "PadRight",     "PadA",         "PadB",
        "PadStart", "PadStickUp", "PadStickDown", "PadStickLeft", "PadStickRight"};
    static bool isPadKeyName(std::string_view name);

    // The stick counts as pushed past half-way, and as let go again below a third (so a stick
    // resting near the edge does not flicker).
    static constexpr Sint16 kStickPress = 16384;
    static constexpr Sint16 kStickRelease = 10923;

    // Starts SDL's game-controller subsystem (once; later calls do nothing). False when it cannot
    // start; the game then plays without controllers.
    static bool start();

    Gamepads() = default;
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Controller events: device added or removed, buttons and axes. Others are ignored.
    void handleEvent(const SDL_Event& event, Input& input);
    int connected() const { return static_cast<int>(open_.size()); }

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        std::set<std::string, std::less<>> held;
    };
    void press(Pad& pad, std::string_view name, bool down, Input& input);
    void axis(Pad& pad, const SDL_ControllerAxisEvent& event, Input& input);

    std::map<SDL_JoystickID, Pad> open_;
};

} // namespace engine
