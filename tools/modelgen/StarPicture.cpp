#include "StarPicture.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace modelgen {

namespace {

constexpr int kSize = kStarSize;

// The ten corners of a star pointing up, in 0..1 picture units with y growing downwards.
std::array<glm::vec2, 10> corners() {
    std::array<glm::vec2, 10> points{};
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? 0.49f : 0.2f;
        const float angle = static_cast<float>(i) * 3.14159265f / 5.0f;
        points[static_cast<std::size_t>(i)] = {0.5f + radius * std::sin(angle), 0.53f - radius * std::cos(angle)};
    }
    return points;
}

bool inside(const std::array<glm::vec2, 10>& polygon, glm::vec2 p) {
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const glm::vec2 a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// Distance from p to the segment a-b.
float distanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + t * ab));
}

} // namespace

// Coverage of each pixel from its centre's signed distance to the outline, so the edge is smooth
// over about one pixel.
std::vector<std::uint8_t> paintStar() {
    const auto polygon = corners();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSize) * kSize * 4, 255);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const glm::vec2 p{(static_cast<float>(x) + 0.5f) / kSize, (static_cast<float>(y) + 0.5f) / kSize};
            float edge = 1.0f;
            for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
                edge = std::min(edge, distanceToSegment(p, polygon[i], polygon[j]));
            const float signedPixels = (inside(polygon, p) ? edge : -edge) * kSize;
            rgba[(static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(255 * glm::clamp(signedPixels + 0.5f, 0.0f, 1.0f)));
        }
    }
    return rgba;
}

} // namespace modelgen
