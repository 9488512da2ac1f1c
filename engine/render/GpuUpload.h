#pragma once
// Puts CPU-side textures and meshes on the GPU when they are new or changed. Renderer-internal;
// needs a current GL context whose generation is `generation`.
#include "engine/render/GlContext.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>

namespace engine {

class Mesh;
class Texture;

namespace gpu {

// Vertex attribute slots shared by every 3D shader.
enum Attribute : unsigned {
    kPosition = 0,
    kNormal = 1,
    kUv = 2,
    kColor = 3,
    kInstanceModel = 4, // four slots, a column each
};

// Returns the GL texture, uploading first when needed; a picture that can be drawn again keeps no
// CPU copy once uploaded (Texture::releasePixels).
unsigned texture(Texture& texture, std::uint64_t generation);
// A picture that lives on the GPU only (drawn into or copied to; its pixels are never read on the
// CPU): storage of `size` in `format`, clamped at its edges, filtered or pixel for pixel, left
// bound to GL_TEXTURE_2D; the upload sees it current.
std::shared_ptr<Texture> gpuOnlyTexture(glm::ivec2 size, glcontext::PixelFormat format, bool filtered);
// Returns the mesh's vertex array, uploading first when needed.
unsigned mesh(const Mesh& mesh, std::uint64_t generation);
// The bytes of pixels, vertices and indices handed to the driver so far, program-wide (the frame
// log's uploads).
std::uint64_t uploadedBytes();
// Deletes what freed textures and meshes left behind.
void collectGarbage();

} // namespace gpu
} // namespace engine
