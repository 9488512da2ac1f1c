#pragma once
// Every sound of the content (content/sounds/<name>.wav, or .ogg), read into memory and checked
// once at start; the scenes' sound groups take their clips from here. Every sound the game names
// (game/ContentNames.h) must be there.
#include "engine/audio/SoundFile.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace game {

class SoundLibrary {
public:
    // Throws ContentError "FILE: problem".
    static SoundLibrary load(const std::filesystem::path& folder);

    // A sound the game names; asking for another is a programmer's mistake (std::logic_error).
    const engine::SoundFile& sound(std::string_view name) const;
    const std::map<std::string, engine::SoundFile, std::less<>>& all() const { return sounds_; }

private:
    std::map<std::string, engine::SoundFile, std::less<>> sounds_;
};

} // namespace game
