#pragma once
// The trigger volume that clears the way of a shielded runner (ignoreColl): a box on the runner
// covering its lane from just behind it to a few units ahead, more than the fastest runner covers
// in one physics step.
namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace game {

engine::SceneObject& buildShieldVolume(engine::World& world, engine::SceneObject& runner);

} // namespace game
