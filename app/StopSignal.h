#pragma once
// SIGTERM and SIGINT end a headless run the way closing the window ends a windowed one: the run
// stops before the next frame's steps and the program leaves through its usual end, where the
// store writes what it kept and checkpoints. A second signal ends the program at once.
#include "engine/core/World.h"

namespace lanerunner {

// Thrown out of World::runFrame once a signal came; `signal` is its number.
struct StoppedBySignal {
    int signal;
};

// Installs the handlers and adds the system that stops `world`'s frames.
void stopOnSignals(engine::World& world);

// "SIGTERM", "SIGINT".
const char* signalName(int signal);

} // namespace lanerunner
