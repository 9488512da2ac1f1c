#pragma once
// Asking the program to close, the way a phone's quit does: the frame loop that runs the world
// (the window, a script) ends once it sees the request.
#include "engine/core/System.h"

namespace engine {

class AppLifetime : public System {
public:
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    bool quitRequested_ = false;
};

} // namespace engine
