/*
 * Holds an image's pixels on the CPU, either given outright or produced by a stored function when
 * first read. fromPng() checks the file's structure at once but leaves decoding to such a
 * function, which keeps the compressed bytes. An empty pixel vector together with a drawing
 * function means "not drawn yet": pixels() fills it and releasePixels() empties it again. A region
 * update ends that cycle by dropping the function, because drawing again would lose the change.
 */
#include "engine/render/Texture.h"

#include "engine/core/Fault.h"
#include "engine/render/GpuGarbage.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace engine {

Texture::Texture(int width, int height, std::vector<std::uint8_t> pixels, Filter filter, Format format)
    : width_(width), height_(height), pixels_(std::move(pixels)), filter_(filter), format_(format) {
    pixels_.resize(static_cast<size_t>(width_) * height_ * bytesPerPixel());
}

// The generation goes along with the handle, as a handle means something only in the context it
// was made in.
Texture::~Texture() { GpuGarbage::release(gpuGeneration_, GpuGarbage::Kind::Texture, gpuHandle_); }

void Texture::setGpuHandle(unsigned handle, std::uint64_t uploadedVersion) {
    gpuHandle_ = handle;
    uploadedVersion_ = uploadedVersion;
    gpuGeneration_ = GpuGarbage::liveGeneration();
}

std::shared_ptr<Texture> Texture::loadPng(const std::filesystem::path& path) {
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels makes the decoder widen grey or RGB files to RGBA, which the size
    // computed below relies on. The result has no drawing function, so releasePixels() leaves it
    // alone.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        throw std::runtime_error("cannot read the image " + path.string() + ": " + stbi_failure_reason());
    }
    std::vector<std::uint8_t> pixels(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return std::make_shared<Texture>(w, h, std::move(pixels));
}

namespace {

// The CRC-32 that PNG chunks carry, one table lookup per byte; the table is built on the first
// call.
std::uint32_t crc32(const std::uint8_t* bytes, std::size_t size) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xffffffffu;
    for (std::size_t i = 0; i < size; ++i) c = table[(c ^ bytes[i]) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

std::uint32_t bigEndian(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// The problem with the bytes as a PNG, or empty; the picture's size in `width` and `height`.
std::string checkPng(const std::vector<std::uint8_t>& bytes, int& width, int& height) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return "is not a PNG";
    std::size_t at = 8;
    bool first = true;
    while (true) {
        // A chunk is 4 bytes of length, 4 of type, the data and 4 of checksum, so 12 besides the
        // data. Comparing with what remains, rather than adding to `at`, avoids overflow on a huge
        // length and keeps `at` within the buffer.
        if (bytes.size() - at < 12) return "is cut short";
        const std::uint32_t length = bigEndian(&bytes[at]);
        if (length > bytes.size() - at - 12) return "is cut short";
        const std::uint8_t* type = &bytes[at + 4];
        // The checksum covers the type and the data but not the length, hence the start at `type`.
        if (bigEndian(type + 4 + length) != crc32(type, 4 + std::size_t(length))) return "has a damaged chunk";
        const bool header = std::memcmp(type, "IHDR", 4) == 0;
        // Refuses both a first chunk that is not IHDR and a second IHDR later on.
        if (first != header) return "does not start with its header";
        if (header) {
            if (length < 8) return "has a damaged header";
            width = static_cast<int>(bigEndian(type + 4));
            height = static_cast<int>(bigEndian(type + 8));
            // A size of 2^31 or more turns negative in the casts above and is refused here as
            // well.
            if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return "has an unusable size";
        }
        first = false;
        // A header with 13 data bytes moves `at` from 8 to 33. Bytes after the IEND chunk are not
        // looked at.
        at += 12 + std::size_t(length);
        if (std::memcmp(type, "IEND", 4) == 0) return "";
    }
}

} // namespace

std::shared_ptr<Texture> Texture::fromPng(std::vector<std::uint8_t> bytes, std::string& problem) {
    int width = 0, height = 0;
    problem = checkPng(bytes, width, height);
    if (!problem.empty()) return nullptr;
    // The function owns the bytes and only reads them, so the picture can be decoded again after
    // releasePixels().
    return drawnOnFirstUse(width, height, [bytes = std::move(bytes)] {
        int w = 0, h = 0, channels = 0;
        stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
        // A whole file that still cannot be decoded shows as clear, the size it said it was.
        std::vector<std::uint8_t> pixels;
        if (data) pixels.assign(data, data + static_cast<size_t>(w) * h * 4);
        stbi_image_free(data);
        return pixels;
    });
}

// The colour is packed as 0xRRGGBBAA: 0xff8000ff gives the bytes 255, 128, 0, 255.
std::shared_ptr<Texture> Texture::solid(std::uint32_t rgba) {
    std::vector<std::uint8_t> pixel = {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                                       static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
    return std::make_shared<Texture>(1, 1, std::move(pixel), Filter::Nearest);
}

std::shared_ptr<Texture> Texture::drawnOnFirstUse(int width, int height,
                                                  std::function<std::vector<std::uint8_t>()> draw) {
    // Made 1 x 1, so that no pixels are allocated before they are drawn, then given its size.
    auto texture = std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{});
    texture->width_ = width;
    texture->height_ = height;
    // Drops the one pixel the constructor made; left in place, it would pass for a finished
    // drawing in pixels().
    std::vector<std::uint8_t>().swap(texture->pixels_);
    texture->draw_ = std::move(draw);
    return texture;
}

const std::vector<std::uint8_t>& Texture::pixels() const {
    if (draw_ && pixels_.empty()) {
        pixels_ = draw_();
        // A drawing that returns too few bytes is filled up with zeros, so readers can count on
        // the full size.
        pixels_.resize(static_cast<size_t>(width_) * height_ * bytesPerPixel());
    }
    return pixels_;
}

void Texture::releasePixels() const {
    // Swapping with an empty vector gives the memory back, which clear() would not. References
    // obtained from pixels() no longer reach the picture after this.
    if (draw_) std::vector<std::uint8_t>().swap(pixels_);
}

void Texture::updateRegion(int x, int y, int w, int h, const std::uint8_t* pixels) {
    this->pixels();  // a picture not drawn yet is drawn before a region goes over it
    draw_ = nullptr; // the pixels differ from the drawing now: they are the picture
    LR_ASSERT(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= width_ && y + h <= height_,
              "texture region outside the image");
    const auto bytes = static_cast<size_t>(bytesPerPixel());
    for (int row = 0; row < h; ++row) {
        // Source rows are packed without gaps. In an RGBA image 64 wide, a block at (2, 3) starts
        // at byte (3 * 64 + 2) * 4 = 776.
        std::memcpy(&pixels_[(static_cast<size_t>(y + row) * width_ + x) * bytes],
                    pixels + static_cast<size_t>(row) * w * bytes, static_cast<size_t>(w) * bytes);
    }
    ++version_;
}

} // namespace engine
