#pragma once
// The runner as the run scene holds it: the rigged character (RunnerRig) on a character mover, its Controller
// and animation states, the desktop keys, the "ShadowPlane" child, the power-up and effect visuals
// the Controller shows and hides, and the point its rays start from.
#include <glm/glm.hpp>

namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace game {

// The object standing on a floor whose top is at y = 0 when placed at (x, 0, z).
engine::SceneObject& buildRunner(engine::World& world, const glm::vec3& feet);

} // namespace game
