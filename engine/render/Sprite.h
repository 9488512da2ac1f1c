#pragma once
// A rectangle of a texture used as an image: its rectangle in texture pixels (top-left origin, as
// Texture stores rows), the pivot as a fraction of the rectangle (0,0 bottom-left, 0.5,0.5 the
// centre) and how many texture pixels make one world unit (usually 100).
#include <glm/glm.hpp>

#include <memory>

namespace engine {

class Texture;

class Sprite {
public:
    Sprite() = default;
    // The whole texture, pivot at the centre.
    explicit Sprite(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f);
    Sprite(std::shared_ptr<Texture> texture, const glm::vec4& rect, const glm::vec2& pivot = glm::vec2(0.5f),
           float pixelsPerUnit = 100.0f)
        : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const glm::vec4& rect() const { return rect_; } // x, y, width, height in pixels
    const glm::vec2& pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    // Texture coordinates of the corners, in OverlayBatch::addQuad order (bottom-left, bottom-right,
    // top-right, top-left); all zero without a texture.
    void cornerUvs(glm::vec2 out[4]) const;
    glm::vec2 sizeInUnits() const { return glm::vec2(rect_.z, rect_.w) / pixelsPerUnit_; }
    glm::vec2 sizeInPixels() const { return glm::vec2(rect_.z, rect_.w); }

private:
    std::shared_ptr<Texture> texture_;
    glm::vec4 rect_{0.0f};
    glm::vec2 pivot_{0.5f};
    float pixelsPerUnit_ = 100.0f;
};

} // namespace engine
