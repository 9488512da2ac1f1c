#pragma once
// The run scene on the generated track, for the track's tests.
#include "game/scenes/GeneratedTrack.h"
#include "game/track/Generation.h"
#include "tests/game/run/RunTestWorld.h"

namespace game::testing {

struct TrackRun : RunTestWorld {
    TrackRun() : RunTestWorld(nullptr, buildGeneratedTrack) {}

    // Starts the run and gives its track generator.
    Generation& start() {
        startRun();
        return *world.findComponent<Generation>();
    }
};

} // namespace game::testing
