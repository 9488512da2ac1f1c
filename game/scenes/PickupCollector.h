#pragma once
// The runner's pickup side, wired as the scene editor would: the pickup collector with its effect
// templates and pictures, the magnet's volume around the runner with its absorb point, and the
// volume ahead of the runner that starts coins spinning and hides the items of paid missions.
namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace game {

class itemAbsorb;

// Adds them to the runner; call after the runner's controller is added, so that each frame the
// collector sees the power-up timers the controller has just counted.
itemAbsorb& addPickupCollector(engine::World& world, engine::SceneObject& runner);

} // namespace game
