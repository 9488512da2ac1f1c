/*
 * Picks the folder for the player's data and makes sure it exists before returning it.
 */
#include "engine/core/DataFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {

std::filesystem::path defaultDataFolder() {
    // An empty variable counts as unset; used as it is, it would give the relative path
    // "lane-runner".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "lane-runner";
    }
    const char* home = std::getenv("HOME");
    // Without HOME the data goes under the current directory, in ./.local/share/lane-runner.
    std::filesystem::path base = home && *home ? home : ".";
    return base / ".local" / "share" / "lane-runner";
}

std::filesystem::path prepareDataFolder(const std::optional<std::filesystem::path>& override) {
    auto folder = override ? *override : defaultDataFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        throw std::runtime_error("cannot create the data folder " + folder.string() + ": " + ec.message());
    }
    return folder;
}

} // namespace engine
