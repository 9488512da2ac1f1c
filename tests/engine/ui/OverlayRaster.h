#pragma once
// A small software rasteriser of an overlay batch, for looking at the UI without a GPU: triangles
// with nearest texels, straight-alpha blending and clip rectangles, as the renderer draws them.
#include "engine/render/OverlayBatch.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine::test {

// RGBA rows from the top, like a PNG.
std::vector<std::uint8_t> rasterise(const OverlayBatch& batch, int width, int height, glm::vec4 background);
void savePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& rgba);

} // namespace engine::test
