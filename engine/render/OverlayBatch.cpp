#include "engine/render/OverlayBatch.h"

namespace engine {

namespace {

// Whether two triangles are the two halves of one rectangle that holds the whole screen: every
// vertex on a corner of their bounds, each triangle on three different corners, and the corners
// the two have in common opposite each other (the diagonal that splits the rectangle).
bool coversScreen(const OverlayVertex* quad, glm::ivec2 screenSize) {
    glm::vec2 low = quad[0].position, high = low;
    for (int i = 0; i < 6; ++i) {
        low = glm::min(low, quad[i].position);
        high = glm::max(high, quad[i].position);
    }
    if (low.x > 0.0f || low.y > 0.0f || high.x < static_cast<float>(screenSize.x) ||
        high.y < static_cast<float>(screenSize.y)) {
        return false;
    }
    int corners[2] = {0, 0}; // one bit per corner, for each triangle
    for (int i = 0; i < 6; ++i) {
        const glm::vec2 p = quad[i].position;
        if ((p.x != low.x && p.x != high.x) || (p.y != low.y && p.y != high.y)) return false;
        corners[i / 3] |= 1 << ((p.x == high.x ? 1 : 0) + (p.y == high.y ? 2 : 0));
    }
    const auto count = [](int bits) { return (bits & 1) + (bits >> 1 & 1) + (bits >> 2 & 1) + (bits >> 3 & 1); };
    const int shared = corners[0] & corners[1];
    const bool diagonal = shared == 0b1001 || shared == 0b0110; // low-left with high-right, or the other two
    return count(corners[0]) == 3 && count(corners[1]) == 3 && diagonal;
}

} // namespace

OverlayRun& OverlayBatch::runFor(const Texture* texture, const Material* material, const glm::vec4& clip, bool opaque) {
    if (runs_.empty() || runs_.back().texture != texture || runs_.back().material != material ||
        runs_.back().clip != clip || runs_.back().opaque != opaque) {
        runs_.push_back({texture, material, static_cast<std::uint32_t>(vertices_.size()), 0, clip, opaque});
    }
    return runs_.back();
}

void OverlayBatch::addQuad(const Texture* texture, const Material* material, const glm::vec2 corners[4],
                           const glm::vec2 uvs[4], const glm::vec4& color, const glm::vec4& clip) {
    // A large plain quad of full alpha covers what is under it: drawn without blending, which would
    // read every pixel it writes for the same result. Small ones stay with their neighbours: a draw
    // call of their own would cost more than blending them.
    const glm::vec2 size = glm::abs(corners[2] - corners[0]);
    const bool opaque = !texture && !material && color.a >= 1.0f && size.x * size.y >= kOpaqueArea;
    OverlayRun& run = runFor(texture, material, clip, opaque);
    static constexpr int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order) vertices_.push_back({corners[i], uvs[i], color});
    run.vertexCount += 6;
}

void OverlayBatch::addTriangles(const Texture* texture, const Material* material, const OverlayVertex* vertices,
                                std::uint32_t count, const glm::vec4& clip) {
    OverlayRun& run = runFor(texture, material, clip, false);
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    run.vertexCount += count;
}

void OverlayBatch::addQuadUnder(const Texture* texture, const glm::vec2 corners[4], const glm::vec2 uvs[4],
                                const glm::vec4& color) {
    static constexpr int order[6] = {0, 1, 2, 0, 2, 3};
    OverlayVertex quad[6];
    for (int i = 0; i < 6; ++i) quad[i] = {corners[order[i]], uvs[order[i]], color};
    vertices_.insert(vertices_.begin(), quad, quad + 6);
    for (OverlayRun& run : runs_) run.firstVertex += 6;
    runs_.insert(runs_.begin(), OverlayRun{texture, nullptr, 0, 6, glm::vec4(0, 0, -1, -1), true});
}

std::optional<OverlayBatch::Veil> OverlayBatch::findVeil(glm::ivec2 screenSize) const {
    for (const OverlayRun& run : runs_) {
        if (run.texture || run.material || run.clip.z >= 0.0f) continue;
        for (std::uint32_t first = run.firstVertex; first + 6 <= run.firstVertex + run.vertexCount; first += 6) {
            const OverlayVertex* quad = &vertices_[first];
            const glm::vec4 color = quad[0].color;
            if (color.r != 0.0f || color.g != 0.0f || color.b != 0.0f || color.a <= 0.0f || color.a > 1.0f) continue;
            bool uniform = true;
            for (int i = 0; i < 6; ++i) uniform = uniform && quad[i].color == color;
            if (uniform && coversScreen(quad, screenSize)) return Veil{first, color.a};
        }
    }
    return std::nullopt;
}

} // namespace engine
