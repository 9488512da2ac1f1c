/*
 * Turns a pixel rectangle of a texture into the texture coordinates of a quad's corners.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, float pixelsPerUnit)
    : texture_(std::move(texture)), pixelsPerUnit_(pixelsPerUnit) {
    if (texture_) rect_ = glm::vec4(0, 0, texture_->width(), texture_->height());
}

void Sprite::cornerUvs(glm::vec2 out[4]) const {
    if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0) {
        for (int i = 0; i < 4; ++i) out[i] = glm::vec2(0.0f);
        return;
    }
    const glm::vec2 size(texture_->width(), texture_->height());
    const glm::vec2 topLeft = glm::vec2(rect_.x, rect_.y) / size;
    const glm::vec2 bottomRight = glm::vec2(rect_.x + rect_.z, rect_.y + rect_.w) / size;
    // Rows run top-down, so the bottom corners take the larger v. In a 100 x 50 texture, rect (10,
    // 0, 20, 25) gives bottom-left (0.1, 0.5) and top-right (0.3, 0).
    out[0] = {topLeft.x, bottomRight.y};
    out[1] = {bottomRight.x, bottomRight.y};
    out[2] = {bottomRight.x, topLeft.y};
    out[3] = {topLeft.x, topLeft.y};
}

} // namespace engine
