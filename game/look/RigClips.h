#pragma once
// The clips of a rig, read from content/rigs/<rig>.json the first time a scene asks for them and
// shared from then on. A malformed file stops with the loader's one error line.
#include "engine/anim/ClipFile.h"

#include <string_view>

namespace engine {
class World;
}

namespace game {

// Read from the world's content folder.
const engine::ClipList& rigClips(const engine::World& world, std::string_view rig);

} // namespace game
