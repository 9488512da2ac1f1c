/*
 * Looks a rig up in a process-wide map keyed by its name alone and loads its JSON file only on a
 * miss.
 */
#include "game/look/RigClips.h"

#include "engine/core/ContentFolder.h"
#include "engine/core/World.h"

#include <filesystem>
#include <map>
#include <string>

namespace game {

const engine::ClipList& rigClips(const engine::World& world, std::string_view rig) {
    // Map entries stay put as others are added, so references returned earlier remain valid.
    static std::map<std::string, engine::ClipList, std::less<>> loaded;
    auto it = loaded.find(rig);
    if (it == loaded.end()) {
        const auto file = *world.system<engine::ContentFolder>() / "rigs" / (std::string(rig) + ".json");
        it = loaded.emplace(std::string(rig), engine::ClipFile::load(file)).first;
    }
    return it->second;
}

} // namespace game
