#pragma once
// The run's screens, wired into the run controller: the HUD (coins, distance, spare lives, pause),
// the pause panel, the revive offer with its countdown image and the game-over screen.
namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace game {

class GameControll;

void buildRunScreens(engine::World& world, GameControll& run);

} // namespace game
