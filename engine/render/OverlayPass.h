#pragma once
// Draws an OverlayBatch over the 3D picture: pixels with a bottom-left origin, blended with straight
// alpha, in the batch's order, one draw call per run. Renderer-internal; needs a current GL context.
#include <glm/glm.hpp>

#include <functional>
#include <string>

namespace engine {

class OverlayBatch;
class ShaderProgram;
class Texture;

class OverlayPass {
public:
    using ProgramLookup = std::function<const ShaderProgram*(const std::string& name)>;
    using TextureLookup = std::function<unsigned(const Texture* texture)>; // null: plain white

    OverlayPass();
    ~OverlayPass();
    OverlayPass(const OverlayPass&) = delete;
    OverlayPass& operator=(const OverlayPass&) = delete;

    // Returns the number of draw calls made.
    int draw(const OverlayBatch& batch, glm::ivec2 screenSize, const ProgramLookup& programs,
             const TextureLookup& textures);

private:
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
};

} // namespace engine
