#pragma once
// The menu "menu": the runner idling on a street behind the menu's screens (game/screens/MenuScreens.h),
// the scene's sound, the privacy review, the leaderboard; its first visit places the app's services
// (AppInitManager) for the whole program.
namespace engine {
class World;
}

namespace game {

void buildMenuScene(engine::World& world);

} // namespace game
