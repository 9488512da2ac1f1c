#pragma once
// 2D geometry drawn over the 3D view (the UI), in screen pixels with the origin at the bottom-left
// and y growing upwards. The UI fills one batch per frame in back-to-front order; the renderer draws
// it in that order, merging neighbouring runs that share texture and material into one draw call.
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace engine {

class Material;
class Texture;

struct OverlayVertex {
    glm::vec2 position; // pixels
    glm::vec2 uv;       // 0..1, v = 0 at the top of the texture
    glm::vec4 color;    // straight alpha, multiplied with the texture
};

struct OverlayRun {
    const Texture* texture;   // null: plain colour
    const Material* material; // null: the default overlay material
    std::uint32_t firstVertex;
    std::uint32_t vertexCount; // triangles, 3 vertices each
    glm::vec4 clip;            // x, y, width, height in pixels; width < 0: no clipping
    bool opaque = false;       // drawn over what is there, not blended with it
};

class OverlayBatch {
public:
    void clear() {
        vertices_.clear();
        runs_.clear();
    }
    // A plain quad (no texture, no material) of full alpha covering at least this many pixels is
    // drawn opaque: smaller ones stay in their neighbours' blended run.
    static constexpr float kOpaqueArea = 64 * 64;
    // Corners in the order bottom-left, bottom-right, top-right, top-left.
    void addQuad(const Texture* texture, const Material* material, const glm::vec2 corners[4], const glm::vec2 uvs[4],
                 const glm::vec4& color, const glm::vec4& clip = glm::vec4(0, 0, -1, -1));
    void addTriangles(const Texture* texture, const Material* material, const OverlayVertex* vertices,
                      std::uint32_t count, const glm::vec4& clip = glm::vec4(0, 0, -1, -1));
    // An opaque quad under everything added so far (drawn first), unclipped, with no material.
    void addQuadUnder(const Texture* texture, const glm::vec2 corners[4], const glm::vec2 uvs[4],
                      const glm::vec4& color);

    const std::vector<OverlayVertex>& vertices() const { return vertices_; }

    // A black, untextured, unclipped quad over the whole screen, drawn over what came before it to
    // dim it: its first vertex and its alpha. Blending it costs a pass over every pixel; the
    // renderer instead darkens what lies under it as it draws that (see Veil in Renderer.cpp).
    struct Veil {
        std::uint32_t firstVertex;
        float alpha;
    };
    std::optional<Veil> findVeil(glm::ivec2 screenSize) const;
    const std::vector<OverlayRun>& runs() const { return runs_; }

private:
    OverlayRun& runFor(const Texture* texture, const Material* material, const glm::vec4& clip, bool opaque);
    std::vector<OverlayVertex> vertices_;
    std::vector<OverlayRun> runs_;
};

} // namespace engine
