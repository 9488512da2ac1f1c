/*
 * Ties a mesh's cached sphere to its version, so that a new version has it worked out again on the
 * next request, and hands the GPU handles to GpuGarbage on destruction, since deleting them needs
 * the GL context.
 */
#include "engine/render/Mesh.h"

#include "engine/render/GpuGarbage.h"

#include <algorithm>

namespace engine {

Mesh::~Mesh() { releaseGpu(); }

Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        vertices = other.vertices;
        indices = other.indices;
        // This mesh keeps its own GPU objects; the new version gets them refilled.
        changed();
    }
    return *this;
}

const BoundingSphere& Mesh::bounds() const {
    if (boundsVersion_ == version_) return bounds_;
    boundsVersion_ = version_;
    bounds_ = {};
    if (vertices.empty()) return bounds_;
    glm::vec3 low = vertices.front().position, high = low;
    for (const MeshVertex& v : vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    // The centre is that of the bounding box, so the sphere covers every vertex but isn't always
    // the smallest.
    bounds_.center = (low + high) * 0.5f;
    for (const MeshVertex& v : vertices) {
        bounds_.radius = std::max(bounds_.radius, glm::length(v.position - bounds_.center));
    }
    return bounds_;
}

void Mesh::releaseGpu() {
    GpuGarbage::release(gpu_.generation, GpuGarbage::Kind::VertexArray, gpu_.vertexArray);
    GpuGarbage::release(gpu_.generation, GpuGarbage::Kind::Buffer, gpu_.vertexBuffer);
    GpuGarbage::release(gpu_.generation, GpuGarbage::Kind::Buffer, gpu_.indexBuffer);
    gpu_ = {};
}

} // namespace engine
