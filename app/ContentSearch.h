#pragma once
// Finds the game's content folder at start: the --content flag, else $LANERUNNER_CONTENT, else the
// installed one beside the program (../share/lane-runner/content, or content/ next to it), else the
// source tree's the program was built from. A folder counts when it holds the settings file.
#include <filesystem>
#include <optional>

namespace lanerunner {

// Throws std::runtime_error saying which folders were tried and how to name one.
std::filesystem::path findContentFolder(const std::optional<std::filesystem::path>& asked);

} // namespace lanerunner
