#pragma once
// Draws the world each frame through the first enabled camera: every enabled MeshRenderer on a shown
// object whose mesh's bounds (as the curving shader bends them) reach the view, grouped by material
// and mesh into one instanced draw call per group (a software rasteriser pays per call, so a scene
// costs tens of calls, not hundreds), then the frame's 2D overlay on top. Positions go to the GPU
// relative to the camera, so a track far from the origin does not jitter. Added only when there is a
// picture to draw: headless runs without screenshots have no renderer, and code that fills the
// overlay must check world.system<Renderer>() for null.
#include "engine/core/Event.h"
#include "engine/core/System.h"
#include "engine/render/OverlayBatch.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Camera;
class Log;
class Material;
class Mesh;
class OverlayPass;
class RenderScaleChooser;
class SceneTarget;
class ShaderProgram;
class Texture;
class Window;

// What a scene about to be shown may draw, for Renderer::warmUp.
struct RenderWarmUp {
    std::vector<std::shared_ptr<const Material>> materials;        // in 3D
    std::vector<std::shared_ptr<const Texture>> overlayTextures;   // by the overlay (UI pictures, glyph pages)
    std::vector<std::shared_ptr<const Material>> overlayMaterials; // besides the overlay's own
    bool still = false;                                            // a SceneStill may show
    bool scaled = false; // the 3D scene may be drawn at a render scale below 1 (into another target)
    bool fades = false;  // renderers of opaque materials may be drawn faded (MeshRenderer::fade)
};

struct RenderStats {
    int drawCalls = 0; // 3D and overlay together
    int instances = 0;
    int culled = 0; // renderers left out because the camera cannot see them
    std::size_t triangles = 0;
};

class Renderer : public System {
public:
    using OverlayPainter = std::function<void(OverlayBatch& batch, glm::ivec2 screenSize)>;

    // The window's context must stay alive and current as long as the renderer (destroy the World,
    // which owns the renderer, before the window).
    // Shaders are read from `shaderFolder` (the content folder's shaders/).
    Renderer(Window& window, std::filesystem::path shaderFolder);
    ~Renderer() override;

    void onRender(World& world) override;

    // The 2D geometry of this frame: fill it before rendering (from a frame step, or a painter);
    // it is drawn after the 3D pass and emptied.
    OverlayBatch& overlay() { return overlay_; }
    // Painters run every drawn frame just before the overlay is drawn, in the order added.
    int addOverlayPainter(OverlayPainter painter);
    void removeOverlayPainter(int id);
    glm::ivec2 screenSize() const; // drawable pixels

    // Off: frames are not drawn (no GPU work), as in a headless run that only wants its last frame.
    void setDrawing(bool drawing) { drawing_ = drawing; }
    bool drawing() const { return drawing_; }
    const RenderStats& lastFrameStats() const { return stats_; }
    // The bytes of pictures and meshes handed to the driver so far, by every renderer.
    static std::uint64_t uploadedBytes();
    // On by default; off draws every renderer, to compare pictures and costs.
    void setCulling(bool culling) { culling_ = culling; }

    // The software rasteriser compiles a variant of a program the first time it is drawn with a new
    // combination of state (blending, depth writes, the kind of texture it samples, ...), which in
    // play is a hitch of many milliseconds. The next drawn frame first draws a speck of every kind of
    // draw `what` and the world's renderers lead to: every program in the variant and blending of
    // each material, with a texture of each kind, the overlay's programs with each kind of texture
    // (this frame's too), and a still (SceneStill) taken and drawn if asked; into the back buffer (another
    // buffer format would compile other variants) before the frame's clear, so none of it shows.
    void warmUp(RenderWarmUp what);
    // On by default; off draws the scene under a shown SceneStill too, to compare pictures and costs.
    void setStills(bool stills) { stills_ = stills; }
    bool holdsStill() const { return still_ != nullptr; }

    // The share of the window's width and height the 3D scene is drawn at, then stretched over the
    // window with filtering; the overlay is always drawn at full size. 1 (the default) draws into the
    // window itself. Setting a scale ends choosing one.
    void setRenderScale(float scale);
    float renderScale() const;
    // Chooses the scale from `scales` (highest first) by what drawn frames cost against the
    // Display's frame budget (RenderScaleChooser), while measuring is on.
    void chooseRenderScale(std::vector<float> scales);
    bool choosingRenderScale() const { return chooser_ != nullptr; }
    // Play goes on (on) or stops (off); each start of measuring begins a new look, its first second
    // left out.
    void setRenderScaleMeasuring(bool measuring);

    // One directional light for the lit shaders, in world space.
    glm::vec3 lightDirection = glm::normalize(glm::vec3(-0.35f, -1.0f, 0.55f)); // where the light goes
    glm::vec3 lightColor{0.75f};
    glm::vec3 ambientColor{0.45f};

private:
    struct DrawItem {
        const ShaderProgram* program;
        Material* material;
        Mesh* mesh;
        glm::mat4 model;
        float order; // distance from the camera, negated for blended materials
        float fade;  // 1: as the material says; below: blended at that share of its opacity
        bool blended;
    };

    const ShaderProgram* program(const std::string& name, bool textured, Log& log);
    unsigned textureHandle(const Texture* texture);
    void collect(World& world, const Camera& camera, const glm::mat4& projection);
    // Into the current target of `size` pixels, shaped for the window's.
    void drawScene(World& world, const Camera* camera, glm::ivec2 size, glm::ivec2 windowSize);
    const Texture* drawScaledScene(World& world, const Camera* camera, glm::ivec2 size);
    void measureFrame(World& world);
    void drawItems(const Camera& camera, const glm::mat4& projection);
    void bindFrameUniforms(const ShaderProgram& program, const Camera& camera, const glm::mat4& projection) const;
    void beginScenePass();
    void applyMaterial(const ShaderProgram& program, const Material& material, bool blended);
    void drawGroup(std::size_t first, std::size_t count);
    void drawWarmUp(World& world, glm::ivec2 size);
    void drawWarmUpScene(World& world, const std::vector<const Material*>& materials, bool fades);
    void drawWarmUpOverlay(World& world, const std::vector<const Material*>& materials,
                           const std::vector<const Texture*>& textures, bool still, glm::ivec2 size);
    void drawWarmUpPicture(World& world, SceneTarget& target, bool filtered, glm::ivec2 size);
    bool keepStill(World& world, const Camera* camera, glm::ivec2 size);
    void takeStill(glm::ivec2 size);
    static void addPictureUnder(OverlayBatch& batch, const Texture* picture, glm::ivec2 size);

    Window& window_;
    std::filesystem::path shaderFolder_;
    std::uint64_t generation_;
    // By name and variant; null: failed, logged once.
    std::unordered_map<std::string, std::unique_ptr<ShaderProgram>> programs_;
    std::unordered_map<std::string, std::unique_ptr<ShaderProgram>> texturedPrograms_;
    std::unique_ptr<OverlayPass> overlayPass_;
    std::shared_ptr<Texture> white_;
    bool baseInstance_; // instanced draws start at a base instance (GL 4.2 or its extension)
    unsigned instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;
    std::vector<DrawItem> items_;
    std::vector<glm::mat4> instanceMatrices_;
    OverlayBatch overlay_;
    Event<OverlayBatch&, glm::ivec2> painters_;
    bool drawing_ = true;
    bool culling_ = true;
    float sceneDim_ = 1.0f;              // brightness of this frame's 3D picture under the overlay's veil
    std::optional<RenderWarmUp> warmUp_; // drawn at the start of the next drawn frame
    std::shared_ptr<Mesh> speck_;        // what the warm-up draws in 3D: a corner of the screen
    bool stills_ = true;
    std::shared_ptr<Texture> still_; // the 3D picture under a shown SceneStill, undimmed
    RenderStats stats_;
    float scale_ = 1.0f;
    // Whether the window has a depth buffer, so the 3D scene at full size is drawn into it. Where it
    // has none, the scene is always drawn into the target, then copied texel for pixel.
    bool sceneInWindow_ = true;
    std::unique_ptr<SceneTarget> sceneTarget_; // the 3D scene when not drawn into the window
    std::unique_ptr<RenderScaleChooser> chooser_;
    bool measuring_ = false;
};

} // namespace engine
