#include "engine/render/Texture.h"

#include "engine/render/GpuGarbage.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace engine {

Texture::Texture(int width, int height, std::vector<std::uint8_t> pixels, Filter filter, Format format)
    : width_(width), height_(height), pixels_(std::move(pixels)), filter_(filter), format_(format) {
    pixels_.resize(static_cast<size_t>(width_) * height_ * bytesPerPixel());
}

Texture::~Texture() { GpuGarbage::release(gpuGeneration_, GpuGarbage::Kind::Texture, gpuHandle_); }

void Texture::setGpuHandle(unsigned handle, std::uint64_t uploadedVersion) {
    gpuHandle_ = handle;
    uploadedVersion_ = uploadedVersion;
    gpuGeneration_ = GpuGarbage::liveGeneration();
}

std::shared_ptr<Texture> Texture::loadPng(const std::filesystem::path& path) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        throw std::runtime_error("cannot read the image " + path.string() + ": " + stbi_failure_reason());
    }
    std::vector<std::uint8_t> pixels(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return std::make_shared<Texture>(w, h, std::move(pixels));
}

std::shared_ptr<Texture> Texture::decodePng(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0 || size > static_cast<std::size_t>(std::numeric_limits<int>::max())) return nullptr;
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 4);
    if (!data) return nullptr;
    std::vector<std::uint8_t> pixels(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return std::make_shared<Texture>(w, h, std::move(pixels));
}

std::shared_ptr<Texture> Texture::solid(std::uint32_t rgba) {
    std::vector<std::uint8_t> pixel = {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                                       static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
    return std::make_shared<Texture>(1, 1, std::move(pixel), Filter::Nearest);
}

std::shared_ptr<Texture> Texture::drawnOnFirstUse(int width, int height,
                                                  std::function<std::vector<std::uint8_t>()> draw) {
    auto texture = std::make_shared<Texture>(width, height, std::vector<std::uint8_t>{});
    texture->pixels_.clear();
    texture->draw_ = std::move(draw);
    return texture;
}

const std::vector<std::uint8_t>& Texture::pixels() const {
    if (draw_) {
        pixels_ = draw_();
        draw_ = nullptr;
        pixels_.resize(static_cast<size_t>(width_) * height_ * bytesPerPixel());
    }
    return pixels_;
}

void Texture::updateRegion(int x, int y, int w, int h, const std::uint8_t* pixels) {
    this->pixels(); // a picture not drawn yet is drawn before a region goes over it
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width_ || y + h > height_) {
        throw std::out_of_range("texture region outside the image");
    }
    const auto bytes = static_cast<size_t>(bytesPerPixel());
    for (int row = 0; row < h; ++row) {
        std::memcpy(&pixels_[(static_cast<size_t>(y + row) * width_ + x) * bytes],
                    pixels + static_cast<size_t>(row) * w * bytes, static_cast<size_t>(w) * bytes);
    }
    ++version_;
}

} // namespace engine
