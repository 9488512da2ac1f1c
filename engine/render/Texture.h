#pragma once
// An image kept on the CPU and uploaded to the GPU when a drawing context exists (headless runs
// without screenshots never touch the GPU): RGBA8, or one alpha byte per pixel drawn as white with
// that alpha (glyph coverage, a quarter of the memory). Regions can be updated, as glyph atlases need.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture {
public:
    enum class Filter { Linear, Nearest };
    enum class Wrap { Clamp, Repeat }; // Repeat tiles uvs outside 0..1 (ground textures)
    enum class Format { Rgba, Alpha }; // Alpha samples as (1, 1, 1, a)

    // `pixels` holds rows top-down in the format; missing bytes read as 0.
    Texture(int width, int height, std::vector<std::uint8_t> pixels, Filter filter = Filter::Linear,
            Format format = Format::Rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Loads a PNG; throws std::runtime_error naming the file when it can't be read.
    static std::shared_ptr<Texture> loadPng(const std::filesystem::path& path);
    // A PNG held in memory, checked whole now (its signature, every chunk complete with a correct
    // checksum, a header first and an end last) and decoded when its pixels are first read, so
    // pictures loaded at start-up cost little until something shows them. nullptr when the check
    // fails, with the reason in `problem`.
    static std::shared_ptr<Texture> fromPng(std::vector<std::uint8_t> bytes, std::string& problem);
    static std::shared_ptr<Texture> solid(std::uint32_t rgba);
    // A picture whose pixels are drawn by `draw` when they are first read (an upload, a screenshot of
    // it, a region update), so pictures made at start-up cost nothing until something shows them.
    static std::shared_ptr<Texture> drawnOnFirstUse(int width, int height,
                                                    std::function<std::vector<std::uint8_t>()> draw);

    int width() const { return width_; }
    int height() const { return height_; }
    Filter filter() const { return filter_; }
    Format format() const { return format_; }
    int bytesPerPixel() const { return format_ == Format::Alpha ? 1 : 4; }
    Wrap wrap() const { return wrap_; }
    void setWrap(Wrap wrap) {
        wrap_ = wrap;
        ++version_;
    }
    const std::vector<std::uint8_t>& pixels() const;
    // Frees the CPU copy of a picture that can be drawn again (decoded from its file, or drawn by a
    // function) and has not been changed by a region since: once the GPU holds it, the copy would
    // only sit in memory. Its next read draws it again (an upload to a later context).
    void releasePixels() const;
    bool holdsPixels() const { return !pixels_.empty(); }
    // Copies a w x h block in the texture's format into the image at (x, y), top-left origin;
    // marks it for upload.
    void updateRegion(int x, int y, int w, int h, const std::uint8_t* pixels);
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
    mutable std::vector<std::uint8_t> pixels_;
    // Draws the pixels again after releasePixels(); dropped when a region changes them.
    mutable std::function<std::vector<std::uint8_t>()> draw_;
    Filter filter_;
    Format format_;
    Wrap wrap_ = Wrap::Clamp;
    std::uint64_t version_ = 1;
    unsigned gpuHandle_ = 0;
    std::uint64_t uploadedVersion_ = 0;
    std::uint64_t gpuGeneration_ = 0;
};

} // namespace engine
