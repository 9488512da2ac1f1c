/*
 * Looks up the LoadedContent system in a world and hands out the content it refers to, throwing
 * std::logic_error when absent.
 */
#include "game/content/LoadedContent.h"

#include "engine/core/World.h"

#include <stdexcept>

namespace game {

const GameContent& contentOf(const engine::World& world) {
    const auto* loaded = world.system<LoadedContent>();
    if (!loaded) throw std::logic_error("this world has no game content: it was not assembled by the GameWorld");
    return loaded->content;
}

} // namespace game
