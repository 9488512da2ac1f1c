#pragma once
// A picture for UI images: a rectangle of a texture, with the border that sliced drawing keeps
// unstretched. Usually made from a whole texture at 100 pixels per canvas unit.
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <glm/glm.hpp>
#include <memory>

namespace engine {

struct UiSprite {
    std::shared_ptr<Texture> texture;
    glm::vec4 rect{0}; // x, y, width, height in texture pixels, from the texture's bottom-left
    glm::vec2 pivot{0.5f};
    float pixelsPerUnit = 100;
    glm::vec4 border{0}; // left, bottom, right, top in texture pixels

    // The whole texture (or `rect` of it) as a sprite.
    static std::shared_ptr<UiSprite> fromTexture(std::shared_ptr<Texture> texture, glm::vec2 pivot = glm::vec2(0.5f),
                                                 float pixelsPerUnit = 100, glm::vec4 border = glm::vec4(0));
    static std::shared_ptr<UiSprite> fromTexture(std::shared_ptr<Texture> texture, glm::vec4 rect, glm::vec2 pivot,
                                                 float pixelsPerUnit, glm::vec4 border = glm::vec4(0));

    // The same picture as a renderer sprite, with a border for sliced drawing.
    static std::shared_ptr<UiSprite> fromSprite(const Sprite& sprite, glm::vec4 border = glm::vec4(0));

    // Texture coordinates of a point given as 0..1 across the sprite's rectangle (0, 0 = bottom-left).
    glm::vec2 uvAt(glm::vec2 fraction) const;
    // The size in canvas units at its own resolution (100 pixels per unit is one unit per pixel).
    glm::vec2 canvasSize() const { return glm::vec2(rect.z, rect.w) * (100.0f / pixelsPerUnit); }
    glm::vec4 canvasBorder() const { return border * (100.0f / pixelsPerUnit); }
};

} // namespace engine
