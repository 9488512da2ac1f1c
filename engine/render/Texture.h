#pragma once
// An RGBA8 image kept on the CPU and uploaded to the GPU when a drawing context exists (headless
// runs without screenshots never touch the GPU). Regions can be updated, as glyph atlases need.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture {
public:
    enum class Filter { Linear, Nearest };
    enum class Wrap { Clamp, Repeat }; // Repeat tiles uvs outside 0..1 (ground textures)

    Texture(int width, int height, std::vector<std::uint8_t> rgba, Filter filter = Filter::Linear);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Loads a PNG; throws std::runtime_error naming the file when it can't be read.
    static std::shared_ptr<Texture> loadPng(const std::filesystem::path& path);
    static std::shared_ptr<Texture> solid(std::uint32_t rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    Filter filter() const { return filter_; }
    Wrap wrap() const { return wrap_; }
    void setWrap(Wrap wrap) {
        wrap_ = wrap;
        ++version_;
    }
    const std::vector<std::uint8_t>& pixels() const { return rgba_; }
    // Copies a w x h RGBA block into the image at (x, y), top-left origin; marks it for upload.
    void updateRegion(int x, int y, int w, int h, const std::uint8_t* rgba);
    std::uint64_t version() const { return version_; } // grows with every change

    // GPU side, used by the renderer only. The handle belongs to the drawing context that was live
    // when it was set (gpuGeneration); a later context sees it as not uploaded.
    unsigned gpuHandle() const { return gpuHandle_; }
    void setGpuHandle(unsigned handle, std::uint64_t uploadedVersion);
    std::uint64_t uploadedVersion() const { return uploadedVersion_; }
    std::uint64_t gpuGeneration() const { return gpuGeneration_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
    Filter filter_;
    Wrap wrap_ = Wrap::Clamp;
    std::uint64_t version_ = 1;
    unsigned gpuHandle_ = 0;
    std::uint64_t uploadedVersion_ = 0;
    std::uint64_t gpuGeneration_ = 0;
};

} // namespace engine
