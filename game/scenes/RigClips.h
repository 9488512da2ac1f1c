#pragma once
// The clips of a rig, read from content/rigs/<rig>.json the first time a scene asks for them and
// shared from then on. A malformed file stops with the loader's one error line.
#include "engine/anim/ClipFile.h"

#include <string_view>

namespace game {

const engine::ClipList& rigClips(std::string_view rig);

} // namespace game
