#pragma once
// The run scene "main": the runner on the track the given builder lays (the straight track by
// default), the run controller with its screens, the camera rig, the world bending and the scene's
// sound component.
#include "game/scenes/StraightTrack.h"

#include <functional>

namespace engine {
class World;
}

namespace game {

// Lays the ground of a run into the scene being built.
using TrackBuilder = std::function<void(engine::World&)>;

void buildRunScene(engine::World& world, const TrackBuilder& track = buildStraightTrack);

} // namespace game
