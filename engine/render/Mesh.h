#pragma once
// Triangle geometry with per-vertex position, normal, texture coordinate and colour. Kept on the CPU;
// the renderer uploads it on first use and again after changed(). Shared by the renderers that use it.
#include "engine/render/ViewVolume.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv; // v = 0 at the top of the texture
    glm::vec4 color{1.0f};
};

class Mesh {
public:
    Mesh() = default;
    Mesh(std::vector<MeshVertex> vertexList, std::vector<std::uint32_t> indexList)
        : vertices(std::move(vertexList)), indices(std::move(indexList)) {}
    ~Mesh();
    Mesh(const Mesh& other) : vertices(other.vertices), indices(other.indices) {}
    Mesh& operator=(const Mesh& other);

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices; // three per triangle, counter-clockwise seen from outside

    // Call after editing vertices or indices so the renderer uploads them again.
    void changed() { ++version_; }
    std::uint64_t version() const { return version_; }
    size_t triangleCount() const { return indices.size() / 3; }
    // A sphere around every vertex, in the mesh's own space; worked out again after changed().
    const BoundingSphere& bounds() const;

    // GPU side, used by the renderer only.
    struct GpuState {
        unsigned vertexArray = 0;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        std::uint64_t uploadedVersion = 0;
        std::uint64_t generation = 0;
    };
    GpuState& gpu() const { return gpu_; }

private:
    void releaseGpu();
    std::uint64_t version_ = 1;
    mutable GpuState gpu_;
    mutable BoundingSphere bounds_;
    mutable std::uint64_t boundsVersion_ = 0;
};

} // namespace engine
