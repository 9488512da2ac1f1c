#pragma once
// A data folder of its own for a run that must not touch the player's saves (a replay without
// --data-dir): made empty under the system's temporary folder, removed with all it holds when the
// object goes. Create it before the store and the log that live in it, so it outlives them.
#include <filesystem>

namespace lanerunner {

class FreshDataFolder {
public:
    // Throws std::runtime_error when no folder can be made, saying why in a line (a temporary folder
    // named by TMPDIR that does not exist, say).
    FreshDataFolder();
    ~FreshDataFolder();
    FreshDataFolder(const FreshDataFolder&) = delete;
    FreshDataFolder& operator=(const FreshDataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace lanerunner
