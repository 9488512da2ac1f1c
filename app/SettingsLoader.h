#pragma once
// Reads the content folder's settings file once, into its typed sections (game::GameSettings).
// Every fault is one SettingsError: the file, the key (dotted, "protectedStore.key"; empty for the
// file as a whole) and the problem, written "file: key: problem". Unknown keys are left alone:
// later versions add their own sections.
#include "game/GameSettings.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lanerunner {

class SettingsError : public std::runtime_error {
public:
    SettingsError(std::string file, std::string key, std::string problem);
    const std::string& file() const { return file_; }
    const std::string& key() const { return key_; }
    const std::string& problem() const { return problem_; }

private:
    std::string file_, key_, problem_;
};

// The settings file of a content folder.
std::filesystem::path settingsFileIn(const std::filesystem::path& contentFolder);

game::GameSettings loadSettings(const std::filesystem::path& file);
// `fileName` only names the source in errors.
game::GameSettings parseSettings(std::string_view json, const std::string& fileName);

} // namespace lanerunner
