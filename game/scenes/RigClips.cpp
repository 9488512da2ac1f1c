/*
 * Loads a rig's clips from its JSON file on the first request and answers later ones from a table
 * kept until the program ends.
 */
#include "game/scenes/RigClips.h"

#include <filesystem>
#include <map>
#include <string>

namespace game {

const engine::ClipList& rigClips(std::string_view rig) {
    // Map entries do not move when others are added, so returned references stay valid. The
    // transparent comparison lets find take a string_view without building a string.
    static std::map<std::string, engine::ClipList, std::less<>> loaded;
    auto it = loaded.find(rig);
    if (it == loaded.end()) {
        const auto file = std::filesystem::path(LANERUNNER_CONTENT_DIR) / "rigs" / (std::string(rig) + ".json");
        it = loaded.emplace(std::string(rig), engine::ClipFile::load(file)).first;
    }
    return it->second;
}

} // namespace game
