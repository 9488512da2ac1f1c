/*
 * Turns a few named shapes into white sprites whose alpha channel carries the outline. shapeSprite
 * matches the name to a distance function, make has drawShape sample it once per pixel, and
 * coverage turns each distance into alpha. Finished sprites stay in a map inside shapeSprite, so
 * callers asking for the same name share one object.
 */
#include "game/look/UiShapes.h"

#include "engine/render/Texture.h"
#include "engine/ui/UiSprite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace game::ui {

namespace {

constexpr int kSize = 64;

// White with a soft edge: coverage of a pixel by the shape, from its signed distance.
std::uint8_t coverage(float distance) {
    // Negative distances lie inside. The ramp is one pixel wide: -0.5 gives 255, 0 gives 127, and
    // 0.5 or more gives 0.
    return static_cast<std::uint8_t>(std::clamp(0.5f - distance, 0.0f, 1.0f) * 255);
}

std::vector<std::uint8_t> drawShape(float (*distanceAt)(float x, float y)) {
    std::vector<std::uint8_t> pixels(kSize * kSize * 4, 255);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            pixels[(y * kSize + x) * 4 + 3] =
                coverage(distanceAt(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
    return pixels;
}

float roundedBox(float x, float y, float radius) {
    const float half = kSize / 2.0f;
    // With radius 18 the inner box reaches 14 from the centre; at x 0.5, y 32, qx is 17.5 and the
    // result -0.5, still fully opaque.
    const float qx = std::abs(x - half) - (half - radius), qy = std::abs(y - half) - (half - radius);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// A filled triangle pointing left or right, inside the picture's middle.
float arrow(float x, float y, bool right) {
    const float u = right ? static_cast<float>(kSize) - x : x;
    const float tip = 16, back = 46, half = 15;
    // The slanted edge rises 15 over 30, so 0.9 (about 1 / sqrt(1.25)) turns the vertical gap into
    // a perpendicular distance.
    const float alongEdge = (std::abs(y - kSize / 2.0f) - half * (u - tip) / (back - tip)) * 0.9f;
    return std::max({tip - u, u - back, alongEdge});
}

std::shared_ptr<engine::UiSprite> make(float (*distanceAt)(float, float), float border) {
    auto texture = std::make_shared<engine::Texture>(kSize, kSize, drawShape(distanceAt));
    return engine::UiSprite::fromTexture(texture, glm::vec2(0.5f), 100, glm::vec4(border));
}

} // namespace

std::shared_ptr<engine::UiSprite> shapeSprite(const std::string& name) {
    static std::map<std::string, std::shared_ptr<engine::UiSprite>> drawn;
    if (auto found = drawn.find(name); found != drawn.end()) return found->second;
    std::shared_ptr<engine::UiSprite> sprite;
    // Each border is at least the corner radius, so the round corners lie wholly within it.
    if (name == "Rounded")
        sprite = make([](float x, float y) { return roundedBox(x, y, 18); }, 24);
    else if (name == "Pill")
        sprite = make([](float x, float y) { return roundedBox(x, y, 31); }, 31);
    else if (name == "ArrowLeft")
        sprite = make([](float x, float y) { return arrow(x, y, false); }, 0);
    else if (name == "ArrowRight")
        sprite = make([](float x, float y) { return arrow(x, y, true); }, 0);
    // Unknown names are not stored, so they cannot grow the map.
    if (sprite) drawn.emplace(name, sprite);
    return sprite;
}

} // namespace game::ui
