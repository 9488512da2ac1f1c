#pragma once
// The chaser of the run: a blocky zombie (green skin, torn teal shirt and purple trousers, arms
// stretched forward) built from parts the clips "ZombieRun" and "ZombieAttack" move (content/rigs/
// zombie.json): Hips, with the legs and the Torso under it, and Head and both arms under the Torso.
// Its feet are 0.25 below its origin, like the runner's, so following the runner's origin keeps
// them on the ground.
namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace game {

// How much further back than the chaser stands its body is drawn while it chases
// (ZombieController::drawnBack).
inline constexpr float kZombieDrawnBack = 1.5f;

engine::SceneObject& buildZombie(engine::World& world);

} // namespace game
