#pragma once
// The run scene "main": the runner on the straight track, the run controller with its screens,
// the camera rig, the world bending and the scene's sound component.
namespace engine {
class World;
}

namespace game {

void buildRunScene(engine::World& world);

} // namespace game
