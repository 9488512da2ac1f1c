#pragma once
// The startup scene ("startup", build index 2): before the menu, the startup flow asks for the
// player's age, the acceptance of the terms, the ad choice and the language; a later start
// restores the stored answers and goes straight on to the menu.
#include <memory>

namespace engine {
class World;
}

namespace Overture {
class OVT_Flow;
}

namespace game {

void buildStartupScene(engine::World& world, std::shared_ptr<const Overture::OVT_Flow> flow);

} // namespace game
