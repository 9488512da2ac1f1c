#include "engine/render/OverlayBatch.h"

namespace engine {

OverlayRun& OverlayBatch::runFor(const Texture* texture, const Material* material, const glm::vec4& clip) {
    if (runs_.empty() || runs_.back().texture != texture || runs_.back().material != material ||
        runs_.back().clip != clip) {
        runs_.push_back({texture, material, static_cast<std::uint32_t>(vertices_.size()), 0, clip});
    }
    return runs_.back();
}

void OverlayBatch::addQuad(const Texture* texture, const Material* material, const glm::vec2 corners[4],
                           const glm::vec2 uvs[4], const glm::vec4& color, const glm::vec4& clip) {
    OverlayRun& run = runFor(texture, material, clip);
    static constexpr int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order) vertices_.push_back({corners[i], uvs[i], color});
    run.vertexCount += 6;
}

void OverlayBatch::addTriangles(const Texture* texture, const Material* material, const OverlayVertex* vertices,
                                std::uint32_t count, const glm::vec4& clip) {
    OverlayRun& run = runFor(texture, material, clip);
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    run.vertexCount += count;
}

} // namespace engine
