#include "engine/render/Mesh.h"

#include "engine/render/GpuGarbage.h"

namespace engine {

Mesh::~Mesh() { releaseGpu(); }

Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        vertices = other.vertices;
        indices = other.indices;
        changed();
    }
    return *this;
}

void Mesh::releaseGpu() {
    GpuGarbage::release(gpu_.generation, GpuGarbage::Kind::VertexArray, gpu_.vertexArray);
    GpuGarbage::release(gpu_.generation, GpuGarbage::Kind::Buffer, gpu_.vertexBuffer);
    GpuGarbage::release(gpu_.generation, GpuGarbage::Kind::Buffer, gpu_.indexBuffer);
    gpu_ = {};
}

} // namespace engine
