/*
 * Builds UI sprites from a texture or a renderer sprite, all through the fromTexture that takes a
 * rectangle, and maps points of a sprite to texture coordinates.
 */
#include "engine/ui/UiSprite.h"

namespace engine {

std::shared_ptr<UiSprite> UiSprite::fromTexture(std::shared_ptr<Texture> texture, glm::vec2 pivot, float pixelsPerUnit,
                                                glm::vec4 border) {
    // Measured before the texture is moved away below; a null texture gives an empty rectangle.
    const glm::vec4 whole(0, 0, texture ? texture->width() : 0, texture ? texture->height() : 0);
    return fromTexture(std::move(texture), whole, pivot, pixelsPerUnit, border);
}

std::shared_ptr<UiSprite> UiSprite::fromTexture(std::shared_ptr<Texture> texture, glm::vec4 rect, glm::vec2 pivot,
                                                float pixelsPerUnit, glm::vec4 border) {
    auto sprite = std::make_shared<UiSprite>();
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    // canvasSize and canvasBorder divide by this, so it must stay above zero.
    sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    sprite->border = border;
    return sprite;
}

std::shared_ptr<UiSprite> UiSprite::fromSprite(const Sprite& sprite, glm::vec4 border) {
    return fromTexture(sprite.texture(), sprite.rect(), sprite.pivot(), sprite.pixelsPerUnit(), border);
}

glm::vec2 UiSprite::uvAt(glm::vec2 fraction) const {
    if (!texture || texture->width() == 0 || texture->height() == 0) return fraction;
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    // Fractions count up from the bottom; texture rows run down from the top.
    const float x = rect.x + fraction.x * rect.z;
    // With rect.y 20 and height 40, fraction.y 0 gives 60 and fraction.y 1 gives 20.
    const float y = rect.y + (1.0f - fraction.y) * rect.w;
    return {x / w, y / h};
}

} // namespace engine
