/*
 * Sorts geometry by z into one mesh builder per chunk, created on first use, and turns the
 * builders into meshes on request. Boxes are drawn by stretching a ready-made unit block that
 * holds just the wanted faces, while other meshes go whole into a single chunk. The block table is
 * held by reference, so it must outlive the sketch.
 */
#include "engine/render/BlockSketch.h"

#include <algorithm>
#include <cmath>

namespace engine {

unsigned BlockSketch::facesSeen(glm::vec3 lo, glm::vec3 hi) const {
    unsigned faces = kAllFaces & ~kPlusZ;
    if (hi.x > view_.reach) faces &= ~kPlusX;
    if (lo.x < -view_.reach) faces &= ~kMinusX;
    if (lo.y < view_.lowestFloorSeen) faces &= ~kMinusY;
    return faces;
}

void BlockSketch::box(glm::vec3 from, glm::vec3 to, glm::vec4 colour, unsigned hidden) {
    const glm::vec3 lo = glm::min(from, to), hi = glm::max(from, to);
    const unsigned faces = facesSeen(lo, hi) & ~hidden;
    auto add = [&](int chunk, glm::vec3 a, glm::vec3 b, unsigned kept) {
        builders_[chunk].add(*blocks_[kept], (a + b) * 0.5f, glm::vec3(0), b - a, colour);
    };
    if (chunkLength_ <= 0) return add(0, lo, hi, faces);
    constexpr float kTolerance = 1e-4f;
    // The tolerance keeps a box ending on a chunk boundary out of the next chunk: length 10 and z
    // 0..20 give chunks 0 and 1. The max keeps a box of no depth in one chunk.
    const int first = static_cast<int>(std::floor(lo.z / chunkLength_ + kTolerance));
    const int last = std::max(first, static_cast<int>(std::ceil(hi.z / chunkLength_ - kTolerance)) - 1);
    for (int chunk = first; chunk <= last; ++chunk) {
        glm::vec3 a = lo, b = hi;
        unsigned kept = faces;
        // The cut face lies against the previous piece, so it is dropped.
        if (chunk > first) a.z = static_cast<float>(chunk) * chunkLength_, kept &= ~kMinusZ;
        if (chunk < last) b.z = static_cast<float>(chunk + 1) * chunkLength_;
        add(chunk, a, b, kept);
    }
}

void BlockSketch::part(const Mesh& mesh, glm::vec3 at, glm::vec3 euler, glm::vec3 scale, glm::vec4 colour) {
    builders_[chunkOf(at.z)].add(mesh, at, euler, scale, colour);
}

void BlockSketch::part(const Mesh& mesh, const glm::mat4& transform, glm::vec4 colour, float z) {
    builders_[chunkOf(z)].add(mesh, transform, colour);
}

std::vector<std::shared_ptr<Mesh>> BlockSketch::chunks() const {
    std::vector<std::shared_ptr<Mesh>> meshes;
    for (const auto& [chunk, builder] : builders_) meshes.push_back(builder.buildShared());
    return meshes;
}

std::vector<std::pair<int, std::shared_ptr<Mesh>>> BlockSketch::indexedChunks() const {
    std::vector<std::pair<int, std::shared_ptr<Mesh>>> meshes;
    for (const auto& [chunk, builder] : builders_) meshes.emplace_back(chunk, builder.buildShared());
    return meshes;
}

Mesh BlockSketch::whole() const {
    MeshBuilder all;
    for (const auto& [chunk, builder] : builders_) all.add(builder.build());
    return all.build();
}

int BlockSketch::chunkOf(float z) const {
    // Floor, not truncation, puts z = -3 with length 10 in chunk -1.
    return chunkLength_ > 0 ? static_cast<int>(std::floor(z / chunkLength_)) : 0;
}

BlockSketch::Blocks BlockSketch::blocksOf(const Mesh& whole) {
    Blocks blocks;
    for (unsigned mask = 0; mask < blocks.size(); ++mask) {
        Mesh kept;
        for (unsigned face = 0; face < 6; ++face) {
            if (!(mask & (1u << face))) continue;
            const auto base = static_cast<std::uint32_t>(kept.vertices.size());
            for (unsigned v = 0; v < 4; ++v) kept.vertices.push_back(whole.vertices[face * 4 + v]);
            // Indices move from the face's place in the full box to its place here: for mask 36,
            // index 21 of face 5 becomes 21 - 20 + 4 = 5.
            for (unsigned i = 0; i < 6; ++i) kept.indices.push_back(whole.indices[face * 6 + i] - face * 4 + base);
        }
        blocks[mask] = std::make_shared<const Mesh>(std::move(kept));
    }
    return blocks;
}

} // namespace engine
