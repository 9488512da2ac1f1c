#pragma once
// The game's content as the world reaches it: a system holding the GameContent loaded at start,
// which outlives the world.
#include "engine/core/System.h"

namespace engine {
class World;
}

namespace game {

struct GameContent;

class LoadedContent : public engine::System {
public:
    explicit LoadedContent(const GameContent& loaded) : content(loaded) {}
    const GameContent& content;
};

// The content of a world the GameWorld assembled; any other world is a programmer's mistake
// (std::logic_error).
const GameContent& contentOf(const engine::World& world);

} // namespace game
