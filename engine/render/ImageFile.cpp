/*
 * Checks that the buffer holds enough RGBA bytes for the picture's size, then has stb write it as
 * a PNG; either failure throws.
 */
#include "engine/render/ImageFile.h"

#include <stdexcept>
#include <string>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {

void writePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // The cast comes first so that the product is worked out in size_t, not int.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        throw std::runtime_error("no picture to write to " + path.string());
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        throw std::runtime_error("cannot write the image " + path.string());
    }
}

} // namespace engine
