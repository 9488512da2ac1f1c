#pragma once
// Where the player's data lives: $XDG_DATA_HOME/lane-runner, else ~/.local/share/lane-runner.
// `--data-dir` replaces it. The folder is created on first use.
#include <filesystem>
#include <optional>

namespace engine {

std::filesystem::path defaultDataFolder();
// Returns the override when given, else the default; creates the folder. Throws std::runtime_error
// with the path in the message when it can't be created.
std::filesystem::path prepareDataFolder(const std::optional<std::filesystem::path>& override);

} // namespace engine
