#pragma once
// The run scene "main": the runner on the track the given builder lays (the straight track by
// default), the run controller with its screens, the camera rig, the world bending and the scene's
// sound component.
#include "game/scenes/StraightTrack.h"

#include "engine/core/World.h"

#include <functional>
#include <vector>

namespace game {

// Lays the ground of a run into the scene being built.
using TrackBuilder = std::function<void(engine::World&)>;

void buildRunScene(engine::World& world, const TrackBuilder& track = buildStraightTrack);
// The same build in the steps an asynchronous load spreads over frames (a loading bar moves with them).
std::vector<engine::World::SceneBuilder> runSceneSteps(TrackBuilder track);

} // namespace game
