#pragma once
// The placeholder menu "menu": the runner idling on a street, a title and a Play button that loads
// the run scene, the missions and the leaderboard; its first visit places the app's services
// (AppInitManager) for the whole program.
namespace engine {
class World;
}

namespace game {

void buildMenuScene(engine::World& world);

} // namespace game
