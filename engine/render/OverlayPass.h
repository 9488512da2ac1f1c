#pragma once
// Draws an OverlayBatch over the 3D picture: pixels with a bottom-left origin, blended with straight
// alpha, in the batch's order, one draw call per run. Renderer-internal; needs a current GL context.
#include "engine/render/OverlayBatch.h"

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <string>

namespace engine {

class ShaderProgram;
class Texture;

class OverlayPass {
public:
    // The shader's variant with or without a main texture (plain colour runs need no texture reads).
    using ProgramLookup = std::function<const ShaderProgram*(const std::string& name, bool textured)>;
    using TextureLookup = std::function<unsigned(const Texture* texture)>; // null: plain white

    OverlayPass();
    ~OverlayPass();
    OverlayPass(const OverlayPass&) = delete;
    OverlayPass& operator=(const OverlayPass&) = delete;

    // Returns the number of draw calls made. With a veil, the veil's quad is left out and what comes
    // before it is darkened by the veil's alpha, as the veil would have done (the 3D picture under it
    // is the caller's to darken). A picture of the screen under the overlay (addQuadUnder, white) is
    // copied as it is, never darkened: with one, give no veil.
    int draw(const OverlayBatch& batch, glm::ivec2 screenSize, const ProgramLookup& programs,
             const TextureLookup& textures, std::optional<OverlayBatch::Veil> veil = std::nullopt);

private:
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
};

} // namespace engine
