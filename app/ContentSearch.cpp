/*
 * Picks the folder to load the game's content from, or throws with a message for the user. A
 * folder named by flag or environment is tested alone; without one, a list of candidates is tried
 * in order and the first that holds the settings file wins.
 */
#include "app/ContentSearch.h"

#include "app/SettingsLoader.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace lanerunner {

namespace {

// The error_code overload makes a missing or unreadable path count as "no" instead of throwing.
bool holdsContent(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(settingsFileIn(folder), error);
}

std::optional<std::filesystem::path> programFolder() {
    std::error_code error;
    // This link leads to the running executable whatever the working directory or argv[0]. Where
    // it cannot be read, the search goes on with the source tree's folder alone.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    return program.parent_path();
}

} // namespace

std::filesystem::path findContentFolder(const std::optional<std::filesystem::path>& asked) {
    // Named by the user: that one or none, so a typo is not papered over by another folder.
    std::optional<std::filesystem::path> named = asked;
    const char* variable = std::getenv("LANERUNNER_CONTENT");
    // The flag wins over the variable, and a variable set to nothing counts as unset.
    if (!named && variable && *variable) named = variable;
    if (named) {
        if (holdsContent(*named)) return *named;
        const auto settings = settingsFileIn(*named);
        std::error_code error;
        const auto status = std::filesystem::status(settings, error);
        if (std::filesystem::exists(status)) {
            throw std::runtime_error(
                "no content folder at " + named->string() + " (its " + settings.string() +
                (std::filesystem::is_directory(status) ? " is a folder, not a file)" : " is not a regular file)"));
        }
        throw std::runtime_error("no content folder at " + named->string() + " (it has no " +
                                 settings.filename().string() + ")");
    }
    std::vector<std::filesystem::path> tried;
    if (auto folder = programFolder()) {
        // For a program in /usr/bin this gives /usr/bin/../share/lane-runner/content, returned as
        // /usr/share/lane-runner/content.
        tried.push_back(*folder / ".." / "share" / "lane-runner" / "content");
        tried.push_back(*folder / "content");
    }
    // Tried last, so that an installed copy is preferred over the build's own tree.
    tried.emplace_back(LANERUNNER_SOURCE_CONTENT_DIR);
    for (const auto& folder : tried) {
        if (holdsContent(folder)) return folder.lexically_normal();
    }
    std::string list;
    for (const auto& folder : tried) list += (list.empty() ? "" : ", ") + folder.lexically_normal().string();
    throw std::runtime_error("no content folder found (tried " + list +
                             "); name one with --content DIR or LANERUNNER_CONTENT");
}

} // namespace lanerunner
