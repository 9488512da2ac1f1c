/*
 * Loads each .json file of the rig folder as a list of clips, keyed by the file name without its
 * extension, then holds the result against a table of the rigs and clips the game needs. Malformed
 * files are therefore reported before missing ones. After a successful load the lookup by name can
 * fail only for a rig that is neither in the table nor in the folder.
 */
#include "game/content/RigLibrary.h"

#include "game/ContentNames.h"
#include "game/content/ContentError.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace game {

namespace {

struct NeededRig {
    std::string_view rig;
    std::initializer_list<std::string_view> clips;
};

// What load() insists on. A rig or clip left out of this table is not checked at start, so its
// absence would show only when something asks for it.
const NeededRig kNeeded[] = {
    {"runner", {Clips::Runner::Idle,       Clips::Runner::Idle2,     Clips::Runner::Select,  Clips::Runner::Run,
                Clips::Runner::TurnLeft,   Clips::Runner::TurnRight, Clips::Runner::Roll,    Clips::Runner::JumpStart,
                Clips::Runner::JumpStart2, Clips::Runner::JumpLoop,  Clips::Runner::JumpEnd, Clips::Runner::Die,
                Clips::Runner::Lava,       Clips::Runner::FlyUp,     Clips::Runner::Fly,     Clips::Runner::FlyLeft,
                Clips::Runner::FlyRight,   Clips::Runner::PlaneUp,   Clips::Runner::Plane,   Clips::Runner::PlaneLeft,
                Clips::Runner::PlaneRight}},
    {"zombie", {Clips::ZombieRun}},
    {"mammoth", {Clips::Mamont}},
    {"coin", {Clips::Spin}},
};

bool hasClip(const engine::ClipList& clips, std::string_view name) {
    return std::any_of(clips.begin(), clips.end(), [name](const auto& clip) { return clip->name() == name; });
}

} // namespace

RigLibrary RigLibrary::load(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // With an error code the iterator does not throw on a folder it cannot open: it starts at its
    // end, the loop is skipped and the reason is found here.
    if (error) throw ContentError(folder, "the rig folder cannot be read (" + error.message() + ")");
    // Directory order is unspecified; sorting makes the first malformed file reported the same one
    // on every run.
    std::sort(files.begin(), files.end());

    RigLibrary library;
    for (const auto& file : files) {
        try {
            library.rigs_.emplace(file.stem().string(), engine::ClipFile::load(file));
        } catch (const std::runtime_error& e) {
            throw ContentError(e.what());
        }
    }
    for (const NeededRig& needed : kNeeded) {
        const auto file = folder / (std::string(needed.rig) + ".json");
        // The map's std::less<> lets a string_view be looked up without building a string.
        auto it = library.rigs_.find(needed.rig);
        if (it == library.rigs_.end()) throw ContentError(file, "missing");
        for (std::string_view clip : needed.clips) {
            if (!hasClip(it->second, clip)) throw ContentError(file, "no clip named " + std::string(clip));
        }
    }
    return library;
}

const engine::ClipList& RigLibrary::clips(std::string_view rig) const {
    auto it = rigs_.find(rig);
    if (it == rigs_.end()) throw std::logic_error("no rig " + std::string(rig) + " was loaded");
    return it->second;
}

} // namespace game
