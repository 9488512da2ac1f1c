#pragma once
// Writes RGBA pictures (rows from the top) as PNG files, for screenshots.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// Throws std::runtime_error naming the file when it can't be written.
void writePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& rgba);

} // namespace engine
