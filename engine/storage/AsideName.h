#pragma once
// Names for files moved out of the way instead of deleted: FILE.damaged-<UTC time>, with a
// number added when that name is taken.
#include <filesystem>

namespace engine {

std::filesystem::path unusedAsideName(const std::filesystem::path& file);

} // namespace engine
