/*
 * Turns CPU-side textures and meshes into GL objects and hands back their handles. Each keeps its
 * handle with the version last uploaded, so a repeated call with nothing changed returns at once,
 * a changed version refills the same object, and another context generation gets a new one.
 * Deletion is separate: collectGarbage empties the GpuGarbage queue, which needs the same context
 * current.
 */
#include "engine/render/GpuUpload.h"

#include "engine/render/GpuGarbage.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"

#include <cstddef>
#include <vector>

namespace engine::gpu {

namespace {

std::uint64_t uploaded = 0;

} // namespace

std::uint64_t uploadedBytes() { return uploaded; }

unsigned texture(Texture& t, std::uint64_t generation) {
    // A handle counts only within the generation that made it: in another context the same number
    // could name a different object, so it is dropped for a new one.
    const bool current = t.gpuGeneration() == generation && t.gpuHandle() != 0;
    if (current && t.uploadedVersion() == t.version()) return t.gpuHandle();
    unsigned handle = current ? t.gpuHandle() : 0;
    if (!handle) glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    // Rows come without padding; at GL's default alignment of 4, a row of 3 bytes would be read as
    // if a fourth followed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (t.format() == Texture::Format::Alpha) {
        glcontext::uploadAlphaTexture(t.width(), t.height(), t.pixels());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t.pixels().data());
    }
    // GL's default minifying filter needs mipmaps. Only level 0 is filled, so without this the
    // texture would be incomplete.
    const GLint filter = t.filter() == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint wrap = t.wrap() == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    uploaded += t.pixels().size();
    t.setGpuHandle(handle, t.version());
    t.releasePixels();
    return handle;
}

std::shared_ptr<Texture> gpuOnlyTexture(glm::ivec2 size, glcontext::PixelFormat format, bool filtered) {
    auto picture = Texture::drawnOnFirstUse(size.x, size.y, [] { return std::vector<std::uint8_t>(); });
    unsigned handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexImage2D(GL_TEXTURE_2D, 0, format.internal, size.x, size.y, 0, format.format, GL_UNSIGNED_BYTE, nullptr);
    const GLint filter = filtered ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Recording the picture's own version as uploaded lets texture() return this handle instead of
    // uploading the empty pixels.
    picture->setGpuHandle(handle, picture->version());
    return picture;
}

namespace {

void describeVertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, color)));
    // The model matrix fills slots 4 to 7, a column each, and divisor 1 moves them on once per
    // instance. No pointer is set for them here, so a draw must supply one first.
    for (unsigned column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(kInstanceModel + column);
        glVertexAttribDivisor(kInstanceModel + column, 1);
    }
}

} // namespace

unsigned mesh(const Mesh& m, std::uint64_t generation) {
    Mesh::GpuState& g = m.gpu();
    // Handles of another generation are forgotten, not deleted: their numbers mean nothing in this
    // context.
    if (g.generation != generation) g = {};
    if (g.vertexArray && g.uploadedVersion == m.version()) return g.vertexArray;
    if (!g.vertexArray) {
        glGenVertexArrays(1, &g.vertexArray);
        glGenBuffers(1, &g.vertexBuffer);
        glGenBuffers(1, &g.indexBuffer);
        glBindVertexArray(g.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
        describeVertexLayout();
        // The vertex array records this binding, so binding the array again is enough to reach the
        // index buffer; the vertex buffer is not recorded that way and is bound for each upload.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indexBuffer);
    }
    glBindVertexArray(g.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.vertices.size() * sizeof(MeshVertex)), m.vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)),
                 m.indices.data(), GL_STATIC_DRAW);
    uploaded += m.vertices.size() * sizeof(MeshVertex) + m.indices.size() * sizeof(std::uint32_t);
    g.uploadedVersion = m.version();
    g.generation = generation;
    return g.vertexArray;
}

void collectGarbage() {
    // take() leaves the queue empty, so no handle is deleted twice. Starting or ending a
    // generation clears it too, so what is left belongs to the live context.
    for (const GpuGarbage::Item& item : GpuGarbage::take()) {
        switch (item.kind) {
        case GpuGarbage::Kind::Texture: glDeleteTextures(1, &item.handle); break;
        case GpuGarbage::Kind::Buffer: glDeleteBuffers(1, &item.handle); break;
        case GpuGarbage::Kind::VertexArray: glDeleteVertexArrays(1, &item.handle); break;
        }
    }
}

} // namespace engine::gpu
