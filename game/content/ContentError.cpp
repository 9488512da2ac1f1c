/*
 * Builds the one-line message of a content fault, putting the file, and the line number where
 * there is one, before the problem.
 */
#include "game/content/ContentError.h"

namespace game {

ContentError::ContentError(const std::filesystem::path& file, const std::string& problem)
    : std::runtime_error(file.string() + ": " + problem) {}

ContentError::ContentError(const std::filesystem::path& file, int line, const std::string& problem)
    : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + problem) {}

} // namespace game
