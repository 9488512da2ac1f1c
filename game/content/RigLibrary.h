#pragma once
// The clips of every rig (content/rigs/<rig>.json), read once at start. The rigs the game builds
// (the runner, the chaser, the mammoth and the coin) must be there with every clip the game plays
// (game/ContentNames.h); a missing one is a fault of the content, like a malformed file.
#include "engine/anim/ClipFile.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace game {

class RigLibrary {
public:
    // Throws ContentError with the loader's one line.
    static RigLibrary load(const std::filesystem::path& folder);

    // The clips of a rig the game builds; asking for another is a programmer's mistake
    // (std::logic_error).
    const engine::ClipList& clips(std::string_view rig) const;
    const std::map<std::string, engine::ClipList, std::less<>>& all() const { return rigs_; }

private:
    std::map<std::string, engine::ClipList, std::less<>> rigs_;
};

} // namespace game
