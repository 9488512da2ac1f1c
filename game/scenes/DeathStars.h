#pragma once
// A ring of little stars spinning (FX_Die) over the fallen runner, shown with the runner's death
// effect.
namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace game {

void buildDeathStars(engine::World& world, engine::SceneObject& dieEffect);

} // namespace game
