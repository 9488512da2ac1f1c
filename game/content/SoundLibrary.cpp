/*
 * Reads the .wav and .ogg files of a folder into a map keyed by each sound's own name, then checks
 * that the names in Sounds::All are present. Further sounds in the folder are kept too. References
 * given out by the lookup point into the map, so they hold only as long as the library does.
 */
#include "game/content/SoundLibrary.h"

#include "game/ContentNames.h"
#include "game/content/ContentError.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace game {

SoundLibrary SoundLibrary::load(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const auto extension = entry.path().extension();
        if (extension == ".wav" || extension == ".ogg") files.push_back(entry.path());
    }
    if (error) throw ContentError(folder, "the sound folder cannot be read (" + error.message() + ")");
    // ".ogg" sorts before ".wav": a WAV file of the same name, read later, takes its place.
    std::sort(files.begin(), files.end());

    SoundLibrary library;
    for (const auto& file : files) {
        try {
            engine::SoundFile sound = engine::SoundFile::load(file);
            // Replaces an entry already there, which is what lets the later WAV win; emplace would
            // keep the OGG.
            library.sounds_.insert_or_assign(sound.name, std::move(sound));
        } catch (const std::runtime_error& e) {
            throw ContentError(e.what());
        }
    }
    for (std::string_view name : Sounds::All) {
        // The message names the .wav file, though an .ogg of that name would also have satisfied
        // the check.
        if (!library.sounds_.contains(name)) throw ContentError(folder / (std::string(name) + ".wav"), "missing");
    }
    return library;
}

const engine::SoundFile& SoundLibrary::sound(std::string_view name) const {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) throw std::logic_error("no sound " + std::string(name) + " was loaded");
    return it->second;
}

} // namespace game
