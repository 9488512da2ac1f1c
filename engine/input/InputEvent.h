#pragma once
// One raw input happening, queued between frames. Window events and the scripted feed both become
// these, so a scripted run is seen by the game exactly like a real one.
#include <cstdint>
#include <string>

namespace engine {

struct InputEvent {
    enum class Type {
        PointerDown, // the mouse button that drives the primary pointer
        PointerMove,
        PointerUp,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        KeyDown,
        KeyUp,
        ScreenSize,
        FocusLost,   // everything held is let go: keys up, touches cancelled, pointer up
        FocusGained, // the window has the focus again
        GamepadAdded,
        GamepadRemoved, // its held buttons come as key releases before it
        Wheel,          // the mouse wheel turned: y steps, above 0 away from the player
    };

    Type type = Type::PointerMove;
    float x = 0; // pointer and touch events: pixels, origin bottom-left, y up
    float y = 0;
    std::int64_t finger = 0; // touch events: the device's own finger identity
    std::string key;         // key events: plain key name
    int width = 0;           // screen size events
    int height = 0;
};

} // namespace engine
