#pragma once
// Reads a whole file of settings or content into memory.
#include <filesystem>
#include <string>

namespace engine {

// Throws std::runtime_error "FILE: cannot be read: CAUSE" (a missing file, a folder, no
// permission), so that a folder in the file's place is not taken for an empty file.
std::string readTextFile(const std::filesystem::path& file);

} // namespace engine
