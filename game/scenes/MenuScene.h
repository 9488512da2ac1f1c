#pragma once
// The menu "menu": the runner idling on a street behind the menu's screens (game/screens/MenuScreens.h)
// and the scene's sound.
namespace engine {
class World;
}

namespace game {

void buildMenuScene(engine::World& world);

} // namespace game
