#pragma once
// An axis-aligned rectangle in screen pixels (origin bottom-left, y up).
#include <glm/glm.hpp>

namespace engine {

struct PixelRect {
    glm::vec2 min{0};
    glm::vec2 max{0};

    glm::vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    PixelRect intersect(const PixelRect& other) const {
        PixelRect r{glm::max(min, other.min), glm::min(max, other.max)};
        r.max = glm::max(r.max, r.min);
        return r;
    }
    // The overlay batch's clip form: x, y, width, height.
    glm::vec4 asClip() const { return {min.x, min.y, width(), height()}; }
    bool operator==(const PixelRect&) const = default;
};

} // namespace engine
