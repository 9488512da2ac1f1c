#pragma once
// The run on the generated track, for the track's tests.
#include "game/scenes/RunnerObject.h"
#include "game/track/GeneratedTrack.h"
#include "game/track/Generation.h"
#include "tests/game/run/RunTestWorld.h"

namespace game::testing {

inline Generation& startTrackRun(RunTestWorld& t) {
    t.world.registerScene("track", 7, [](engine::World& world) {
        buildGeneratedTrack(world);
        buildRunner(world, {0, 0, 0});
    });
    t.world.loadScene("track");
    t.frames(1);
    return *t.world.findComponent<Generation>();
}

} // namespace game::testing
