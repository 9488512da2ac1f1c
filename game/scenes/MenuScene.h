#pragma once
// The placeholder menu "menu": the runner idling on a street, a title and a Play button that loads
// the run scene.
namespace engine {
class World;
}

namespace game {

void buildMenuScene(engine::World& world);

} // namespace game
