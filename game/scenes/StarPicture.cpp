/*
 * Draws a white five-pointed star in code and hands it out as a sprite. The star's outline is
 * tested at several points in each pixel, and the share of points inside it becomes that pixel's
 * alpha. The picture is made on the first request and shared by later ones.
 */
#include "game/scenes/StarPicture.h"

#include "engine/render/Texture.h"
#include "engine/ui/UiSprite.h"

#include <glm/glm.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace game {

namespace {

constexpr int kSize = 128;
constexpr int kSamples = 4; // per axis, for smooth edges

// The ten corners of a star pointing up, in 0..1 picture units with y growing downwards.
std::array<glm::vec2, 10> corners() {
    std::array<glm::vec2, 10> points{};
    for (int i = 0; i < 10; ++i) {
        // Even corners are tips and odd ones notches, 36 degrees apart; corner 0 lands at (0.5,
        // 0.04).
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
        // Even-odd rule: each edge crossed to the right of p flips the result. The first test also
        // skips horizontal edges, which would divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

std::vector<std::uint8_t> drawStar() {
    const auto polygon = corners();
    // White everywhere; only alpha changes below, so soft edges get no dark fringe.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSize) * kSize * 4, 255);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            int covered = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const glm::vec2 p{(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) / kSize,
                                      (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) / kSize};
                    covered += inside(polygon, p) ? 1 : 0;
                }
            }
            // With 8 of 16 samples inside, alpha is 127; with all 16, 255.
            rgba[(static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)) * 4 + 3] =
                static_cast<std::uint8_t>(covered * 255 / (kSamples * kSamples));
        }
    }
    return rgba;
}

} // namespace

std::shared_ptr<engine::UiSprite> starSprite() {
    static const std::shared_ptr<engine::UiSprite> star =
        engine::UiSprite::fromTexture(std::make_shared<engine::Texture>(kSize, kSize, drawStar()));
    return star;
}

} // namespace game
