#include "engine/render/Renderer.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/GlContext.h"
#include "engine/render/GpuGarbage.h"
#include "engine/render/GpuUpload.h"
#include "engine/render/Material.h"
#include "engine/render/MergedParts.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OverlayPass.h"
#include "engine/render/RenderScaleChooser.h"
#include "engine/render/SceneStill.h"
#include "engine/render/SceneTarget.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"
#include "engine/render/ViewVolume.h"
#include "engine/render/Window.h"

#include "engine/render/Gl.h"
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

namespace engine {

Renderer::Renderer(Window& window, std::filesystem::path shaderFolder)
    : window_(window), shaderFolder_(std::move(shaderFolder)), generation_(GpuGarbage::beginGeneration()),
      overlayPass_(std::make_unique<OverlayPass>()), white_(Texture::solid(0xffffffff)),
      baseInstance_(glcontext::hasBaseInstance()) {
    glGenBuffers(1, &instanceBuffer_);
    GLint depth = GL_NONE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &depth);
    sceneInWindow_ = depth != GL_NONE;
}

Renderer::~Renderer() {
    programs_.clear();
    texturedPrograms_.clear();
    overlayPass_.reset();
    sceneTarget_.reset();
    glDeleteBuffers(1, &instanceBuffer_);
    GpuGarbage::endGeneration();
}

int Renderer::addOverlayPainter(OverlayPainter painter) { return painters_.add(std::move(painter)); }

void Renderer::removeOverlayPainter(int id) { painters_.remove(id); }

glm::ivec2 Renderer::screenSize() const { return window_.drawableSize(); }

void Renderer::setRenderScale(float scale) {
    chooser_.reset();
    scale_ = std::clamp(scale, 0.1f, 1.0f);
}

float Renderer::renderScale() const { return chooser_ ? chooser_->scale() : scale_; }

void Renderer::chooseRenderScale(std::vector<float> scales) {
    chooser_ = std::make_unique<RenderScaleChooser>(std::move(scales));
    measuring_ = false;
}

namespace {

double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

void Renderer::setRenderScaleMeasuring(bool measuring) {
    if (chooser_ && measuring && !measuring_) chooser_->restart(secondsNow());
    measuring_ = measuring;
}

void Renderer::measureFrame(World& world) {
    if (!chooser_ || !measuring_) return;
    const double work = window_.lastFrameWork();
    if (work <= 0) return;
    const auto* display = world.system<Display>();
    const int framesPerSecond = display && display->targetFrameRate() > 0 ? display->targetFrameRate() : 60;
    chooser_->frame(work, 1.0 / framesPerSecond, secondsNow());
}

const ShaderProgram* Renderer::program(const std::string& name, bool textured, Log& log) {
    auto& programs = textured ? texturedPrograms_ : programs_;
    auto it = programs.find(name);
    if (it == programs.end()) {
        // A broken shader is reported once, not once per variant.
        const auto& other = textured ? programs_ : texturedPrograms_;
        auto failed = other.find(name);
        std::unique_ptr<ShaderProgram> made;
        if (failed == other.end() || failed->second) made = ShaderProgram::load(shaderFolder_, name, textured, log);
        it = programs.emplace(name, std::move(made)).first;
    }
    return it->second.get();
}

unsigned Renderer::textureHandle(const Texture* texture) {
    // The renderer uploads lazily and records the handle on the texture, hence the const_cast of a
    // texture that is otherwise read-only here.
    return gpu::texture(const_cast<Texture&>(texture ? *texture : *white_), generation_);
}

void Renderer::onRender(World& world) {
    stats_ = {};
    if (!drawing_) {
        overlay_.clear();
        return;
    }
    gpu::collectGarbage();
    measureFrame(world);
    const glm::ivec2 size = window_.drawableSize();
    glViewport(0, 0, size.x, size.y);
    // The overlay is filled first: a veil over the whole screen darkens the 3D picture as it is drawn
    // (per vertex, for nothing) instead of blending over every pixel afterwards.
    painters_.raise(overlay_, size);
    if (warmUp_) drawWarmUp(world, size);
    const Camera* camera = world.findComponent<Camera>();
    // Under a still the 3D picture is the first of the overlay, a veil drawn over it like the rest.
    const bool still = keepStill(world, camera, size);
    if (still) addPictureUnder(overlay_, still_.get(), size);
    // Drawn offscreen (below full size, or at any size where the window has no depth buffer), the 3D
    // picture is the first of the overlay too.
    const Texture* scaled = still ? nullptr : drawScaledScene(world, camera, size);
    if (scaled) addPictureUnder(overlay_, scaled, size);
    // A picture under the overlay is copied as it is (OverlayPass): its veil is drawn over it.
    const std::optional<OverlayBatch::Veil> veil = still || scaled ? std::nullopt : overlay_.findVeil(size);
    sceneDim_ = veil ? 1.0f - veil->alpha : 1.0f;
    if (!still && !scaled) drawScene(world, camera, size, size);
    stats_.drawCalls += overlayPass_->draw(
        overlay_, size, [&](const std::string& name, bool textured) { return program(name, textured, world.log()); },
        [&](const Texture* texture) { return textureHandle(texture); }, veil);
    overlay_.clear();
}

// Into a target a share of the window's size (all of it where the window has no depth buffer),
// undimmed: shown under the overlay, whose veil dims it. Null when drawn into the window itself.
const Texture* Renderer::drawScaledScene(World& world, const Camera* camera, glm::ivec2 size) {
    const float scale = renderScale();
    if ((scale >= 1.0f && sceneInWindow_) || size.x <= 0 || size.y <= 0) {
        // While the scale is being chosen its target stays for the next try: made and freed at
        // every try, it left the heap larger each time and made the try's first frame a hitch.
        if (!choosingRenderScale()) sceneTarget_.reset();
        return nullptr;
    }
    const glm::ivec2 scaled = glm::max(glm::ivec2(glm::round(glm::vec2(size) * scale)), glm::ivec2(1));
    if (!sceneTarget_) sceneTarget_ = std::make_unique<SceneTarget>();
    sceneTarget_->setFiltered(scaled != size);
    sceneTarget_->bind(scaled);
    sceneDim_ = 1.0f;
    drawScene(world, camera, scaled, size);
    SceneTarget::unbind(size);
    // Every pixel is covered; the clear spares the rasteriser reading last frame's back buffer.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return sceneTarget_->picture();
}

void Renderer::drawScene(World& world, const Camera* camera, glm::ivec2 size, glm::ivec2 windowSize) {
    if (camera && !camera->isActiveAndEnabled()) {
        camera = nullptr;
        for (Camera* c : world.findComponents<Camera>()) {
            if (c->isActiveAndEnabled()) {
                camera = c;
                break;
            }
        }
    }
    const glm::vec4 sky = camera ? camera->clearColor : glm::vec4(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClearColor(sky.r * sceneDim_, sky.g * sceneDim_, sky.b * sceneDim_, sky.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!camera || size.x <= 0 || size.y <= 0) return;
    const glm::mat4 projection =
        camera->projection(static_cast<float>(windowSize.x) / static_cast<float>(windowSize.y));
    for (MergedParts* parts : world.findComponents<MergedParts>()) parts->rebuild();
    collect(world, *camera, projection);
    drawItems(*camera, projection);
}

namespace {

// How a material's geometry reaches the picture, read once for a run of renderers that share it:
// the curving shader's bend, and the distance ahead beyond which its fog paints it in the sky's own
// colour, so that it cannot be told from the sky (nor can anything it hides, being further still).
struct MaterialView {
    const Material* material = nullptr;
    glm::vec2 offset{0.0f};
    float distance = 0.0f;
    float lostInFog = std::numeric_limits<float>::infinity();

    MaterialView() = default;
    MaterialView(const Material& m, const Camera& camera) : material(&m) {
        offset = glm::vec2(m.getVector("_QOffset"));
        distance = m.getFloat("_Dist");
        if (m.shader() != "curved") return;
        const glm::vec4 fog = m.getColor("_Color", glm::vec4(0.0f));
        const glm::vec3 skyDifference = glm::abs(glm::vec3(fog) - glm::vec3(camera.clearColor));
        const bool skyColoured = std::max({skyDifference.r, skyDifference.g, skyDifference.b}) < 0.5f / 255.0f;
        if (fog.a >= 1.0f && skyColoured && camera.fogEnd > camera.fogStart) lostInFog = camera.fogEnd;
    }
};

// Whether a mesh drawn with `model` (relative to the camera) may reach the picture.
bool mayShow(const Mesh& mesh, const glm::mat4& model, const glm::mat3& view, const MaterialView& seen,
             const ViewVolume& volume) {
    const BoundingSphere& local = mesh.bounds();
    const float scale = std::max(
        {glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
    const BoundingSphere inView{view * glm::vec3(model * glm::vec4(local.center, 1.0f)), local.radius * scale};
    if (-inView.center.z - inView.radius > seen.lostInFog) return false;
    return volume.mayShow(ViewVolume::bend(inView, seen.offset, seen.distance));
}

} // namespace

void Renderer::collect(World& world, const Camera& camera, const glm::mat4& projection) {
    items_.clear();
    const glm::vec3 cameraPosition = camera.transform().position();
    const glm::mat3 view(camera.rotationOnlyView());
    const ViewVolume volume(projection);
    MaterialView seen;
    for (MeshRenderer* r : world.findComponents<MeshRenderer>()) {
        if (!r->isActiveAndEnabled() || r->merged || !r->mesh || !r->material || r->mesh->indices.empty()) continue;
        const ShaderProgram* shader =
            program(r->material->shader(), r->material->mainTexture() != nullptr, world.log());
        if (!shader) continue;
        glm::mat4 model = r->transform().localToWorldMatrix();
        model[3] -= glm::vec4(cameraPosition, 0.0f);
        if (seen.material != r->material.get()) seen = MaterialView(*r->material, camera);
        if (culling_ && !mayShow(*r->mesh, model, view, seen, volume)) {
            ++stats_.culled;
            continue;
        }
        // Opaque: near first, so hidden pixels fail the depth test early; blended: far first.
        const float distance = glm::length(glm::vec3(model[3]));
        // The far look once the middle of the mesh is far enough off.
        Mesh* drawn = r->mesh.get();
        if (r->farMesh && !r->farMesh->indices.empty() &&
            glm::length(glm::vec3(model * glm::vec4(r->mesh->bounds().center, 1.0f))) >= r->farFrom) {
            drawn = r->farMesh.get();
        }
        const float fade = std::clamp(r->fade, 0.0f, 1.0f);
        const bool blended = r->material->transparent() || fade < 1.0f;
        items_.push_back({shader, r->material.get(), drawn, model, blended ? -distance : distance, fade, blended});
    }
    // Opaque first, then blended; within each, by shader, material, mesh and fade so equal
    // neighbours become one instanced call and state changes stay few.
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        return std::make_tuple(a.blended, a.program, a.material, a.mesh, a.fade, a.order) <
               std::make_tuple(b.blended, b.program, b.material, b.mesh, b.fade, b.order);
    });
    instanceMatrices_.resize(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) instanceMatrices_[i] = items_[i].model;
}

void Renderer::bindFrameUniforms(const ShaderProgram& p, const Camera& camera, const glm::mat4& projection) const {
    const glm::mat4 view = camera.rotationOnlyView();
    glUniformMatrix4fv(p.location("u_view"), 1, GL_FALSE, glm::value_ptr(view));
    glUniformMatrix4fv(p.location("u_projection"), 1, GL_FALSE, glm::value_ptr(projection));
    glUniform3fv(p.location("u_lightDirection"), 1, glm::value_ptr(glm::normalize(lightDirection)));
    glUniform3fv(p.location("u_lightColor"), 1, glm::value_ptr(lightColor));
    glUniform3fv(p.location("u_ambient"), 1, glm::value_ptr(ambientColor));
    glUniform2f(p.location("u_fogRange"), camera.fogStart, camera.fogEnd);
    glUniform1f(p.location("u_dim"), sceneDim_);
    glUniform1f(p.location("u_fade"), 1.0f);
}

void Renderer::drawItems(const Camera& camera, const glm::mat4& projection) {
    if (items_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t bytes = instanceMatrices_.size() * sizeof(glm::mat4);
    if (bytes > instanceCapacity_) instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
    // A fresh store each frame, so the driver never waits for last frame's draws to finish.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instanceMatrices_.data());

    beginScenePass();

    const ShaderProgram* boundProgram = nullptr;
    const Material* boundMaterial = nullptr;
    bool boundBlended = false;
    float boundFade = 1.0f;
    for (std::size_t first = 0; first < items_.size();) {
        const DrawItem& item = items_[first];
        std::size_t count = 1;
        while (first + count < items_.size() && items_[first + count].material == item.material &&
               items_[first + count].mesh == item.mesh && items_[first + count].fade == item.fade) {
            ++count;
        }
        if (item.program != boundProgram) {
            glUseProgram(item.program->handle());
            bindFrameUniforms(*item.program, camera, projection);
            boundProgram = item.program;
            boundMaterial = nullptr;
            boundFade = 1.0f; // the program's own value, set by bindFrameUniforms
        }
        if (item.material != boundMaterial || item.blended != boundBlended) {
            applyMaterial(*item.program, *item.material, item.blended);
            boundMaterial = item.material;
            boundBlended = item.blended;
        }
        if (item.fade != boundFade) {
            glUniform1f(item.program->location("u_fade"), item.fade);
            boundFade = item.fade;
        }
        drawGroup(first, count);
        first += count;
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void Renderer::beginScenePass() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW); // the view's mirror turns counter-clockwise triangles clockwise on screen
    glActiveTexture(GL_TEXTURE0);
}

void Renderer::applyMaterial(const ShaderProgram& program, const Material& material, bool blended) {
    program.applyMaterial(material);
    if (const Texture* texture = material.mainTexture().get()) glBindTexture(GL_TEXTURE_2D, textureHandle(texture));
    blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    if (blended) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(blended ? GL_FALSE : GL_TRUE);
}

void Renderer::drawGroup(std::size_t first, std::size_t count) {
    const Mesh& mesh = *items_[first].mesh;
    glBindVertexArray(gpu::mesh(mesh, generation_));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (unsigned column = 0; column < 4; ++column) {
        // With a base instance the attributes' offsets never change: the software rasteriser keys its
        // compiled vertex fetch on them once they pass 2 KB, so a group further along the buffer would
        // cost a compile in play.
        const std::size_t offset = (baseInstance_ ? 0 : first * sizeof(glm::mat4)) + column * sizeof(glm::vec4);
        glVertexAttribPointer(gpu::kInstanceModel + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<const void*>(offset));
    }
    const auto indices = static_cast<GLsizei>(mesh.indices.size());
    if (baseInstance_) {
        glDrawElementsInstancedBaseInstance(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr,
                                            static_cast<GLsizei>(count), static_cast<GLuint>(first));
    } else {
        glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
    }
    ++stats_.drawCalls;
    stats_.instances += static_cast<int>(count);
    stats_.triangles += mesh.triangleCount() * count;
}

// --- the warm-up ---

namespace {

bool powerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

// What the rasteriser's compiled samplers depend on: textures of one kind share the variants of a
// program (no texture is a kind of its own).
using TextureKind = std::tuple<bool, Texture::Format, Texture::Filter, Texture::Wrap, bool, bool>;
TextureKind kindOf(const Texture* t) {
    if (!t) return {false, {}, {}, {}, false, false};
    return {true, t->format(), t->filter(), t->wrap(), powerOfTwo(t->width()), powerOfTwo(t->height())};
}

// One of each kind, in the order first seen.
std::vector<const Texture*> oneOfEachKind(const std::vector<const Texture*>& textures) {
    std::map<TextureKind, const Texture*> seen;
    std::vector<const Texture*> kept;
    for (const Texture* t : textures) {
        if (seen.emplace(kindOf(t), t).second) kept.push_back(t);
    }
    return kept;
}

} // namespace

std::uint64_t Renderer::uploadedBytes() { return gpu::uploadedBytes(); }

void Renderer::warmUp(RenderWarmUp what) { warmUp_ = std::move(what); }

void Renderer::drawWarmUp(World& world, glm::ivec2 size) {
    const RenderWarmUp what = std::move(*warmUp_);
    warmUp_.reset();
    const RenderStats stats = stats_;
    std::vector<const Material*> materials;
    for (const auto& m : what.materials) materials.push_back(m.get());
    for (MeshRenderer* r : world.findComponents<MeshRenderer>(true)) materials.push_back(r->material.get());
    drawWarmUpScene(world, materials, what.fades);
    // Another target, another format: the same specks again there, and its picture as the overlay
    // shows it (a size of neither side a power of two, as in play).
    SceneTarget target;
    const bool offscreen = what.scaled || !sceneInWindow_;
    if (offscreen) {
        target.bind({3, 3});
        drawWarmUpScene(world, materials, what.fades);
        SceneTarget::unbind(size);
    }
    std::vector<const Texture*> textures{nullptr};
    if (offscreen) textures.push_back(target.picture());
    for (const auto& t : what.overlayTextures) textures.push_back(t.get());
    for (const OverlayRun& run : overlay_.runs()) textures.push_back(run.texture);
    std::vector<const Material*> overlayMaterials{nullptr};
    for (const auto& m : what.overlayMaterials) overlayMaterials.push_back(m.get());
    for (const OverlayRun& run : overlay_.runs()) overlayMaterials.push_back(run.material);
    drawWarmUpOverlay(world, overlayMaterials, oneOfEachKind(textures), what.still, size);
    // The scene's picture as the overlay shows it: filtered when stretched, texel for pixel at full
    // size.
    if (what.scaled) drawWarmUpPicture(world, target, true, size);
    if (!sceneInWindow_) drawWarmUpPicture(world, target, false, size);
    stats_ = stats;
}

// A speck in the bottom-left corner for each program, variant, blending and kind of texture the
// materials use, drawn with the state drawItems gives them; with `fades`, each blended as well.
void Renderer::drawWarmUpScene(World& world, const std::vector<const Material*>& materials, bool fades) {
    if (!speck_) {
        // Both windings, so one of the two triangles faces the camera whatever the culling.
        std::vector<MeshVertex> corner(3);
        corner[0].position = {-1.0f, -1.0f, 0.0f};
        corner[1].position = {-0.99f, -1.0f, 0.0f};
        corner[2].position = {-1.0f, -0.99f, 0.0f};
        speck_ = std::make_shared<Mesh>(std::move(corner), std::vector<std::uint32_t>{0, 1, 2, 0, 2, 1});
    }
    using Key = std::tuple<std::string, bool, TextureKind>;
    std::map<Key, const Material*> kinds;
    for (const Material* m : materials) {
        if (!m) continue;
        kinds.emplace(Key{m->shader(), m->transparent(), kindOf(m->mainTexture().get())}, m);
        if (fades) kinds.emplace(Key{m->shader(), true, kindOf(m->mainTexture().get())}, m);
    }
    const glm::mat4 identity(1.0f);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof identity, glm::value_ptr(identity), GL_STREAM_DRAW);
    instanceCapacity_ = 0; // drawItems sizes the store again
    beginScenePass();
    items_.assign(1, DrawItem{nullptr, nullptr, speck_.get(), identity, 0.0f, 1.0f, false});
    for (const auto& [key, material] : kinds) {
        const bool blended = std::get<1>(key);
        const ShaderProgram* shader = program(material->shader(), material->mainTexture() != nullptr, world.log());
        if (!shader) continue;
        glUseProgram(shader->handle());
        glUniformMatrix4fv(shader->location("u_view"), 1, GL_FALSE, glm::value_ptr(identity));
        glUniformMatrix4fv(shader->location("u_projection"), 1, GL_FALSE, glm::value_ptr(identity));
        applyMaterial(*shader, *material, blended);
        drawGroup(0, 1);
    }
    items_.clear();
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// A pixel in the bottom-left corner for each overlay material with each kind of texture, and a
// still taken and drawn if one may show, through the overlay pass.
void Renderer::drawWarmUpOverlay(World& world, const std::vector<const Material*>& materials,
                                 const std::vector<const Texture*>& textures, bool still, glm::ivec2 size) {
    OverlayBatch specks;
    const glm::vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    std::map<std::pair<std::string, TextureKind>, bool> drawn;
    for (const Material* m : materials) {
        for (const Texture* t : textures) {
            const Texture* sampled = t ? t : (m ? m->mainTexture().get() : nullptr);
            if (!drawn.emplace(std::pair{m ? m->shader() : "overlay", kindOf(sampled)}, true).second) continue;
            specks.addQuad(t, m, corners, uvs, glm::vec4(1, 1, 1, 0.5f));
        }
    }
    // A plain quad large enough to be drawn opaque (OverlayBatch::addQuad); cleared or covered by the
    // still like the specks.
    const float side = std::sqrt(OverlayBatch::kOpaqueArea);
    const glm::vec2 large[4] = {{0, 0}, {side, 0}, {side, side}, {0, side}};
    specks.addQuad(nullptr, nullptr, large, uvs, glm::vec4(1.0f));
    const bool held = still_ != nullptr;
    if (!held && stills_ && still) takeStill(size);
    if (still_) addPictureUnder(specks, still_.get(), size);
    overlayPass_->draw(
        specks, size, [&](const std::string& name, bool textured) { return program(name, textured, world.log()); },
        [&](const Texture* texture) { return textureHandle(texture); });
    if (!held) still_.reset();
}

// A speck of the scene's picture, drawn opaque as the overlay shows it, sampled as `filtered` says.
void Renderer::drawWarmUpPicture(World& world, SceneTarget& target, bool filtered, glm::ivec2 size) {
    target.setFiltered(filtered);
    OverlayBatch speck;
    const glm::vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    speck.addQuadUnder(target.picture(), corners, uvs, glm::vec4(1.0f));
    overlayPass_->draw(
        speck, size, [&](const std::string& name, bool textured) { return program(name, textured, world.log()); },
        [&](const Texture* texture) { return textureHandle(texture); });
}

// --- the still ---

// Whether the 3D picture is a still this frame; takes it (drawing the scene undimmed) when a shown
// SceneStill has none yet, or one of another size.
bool Renderer::keepStill(World& world, const Camera* camera, glm::ivec2 size) {
    const bool wanted = stills_ && size.x > 0 && size.y > 0 && world.findComponent<SceneStill>() != nullptr;
    if (still_ && (!wanted || glm::ivec2(still_->width(), still_->height()) != size)) still_.reset();
    if (!wanted) return false;
    if (!still_) {
        sceneDim_ = 1.0f;
        if (const Texture* scaled = drawScaledScene(world, camera, size)) {
            // Stretched over the window once, then copied like a picture drawn at full size.
            OverlayBatch picture;
            addPictureUnder(picture, scaled, size);
            overlayPass_->draw(
                picture, size,
                [&](const std::string& name, bool textured) { return program(name, textured, world.log()); },
                [&](const Texture* texture) { return textureHandle(texture); });
        } else {
            drawScene(world, camera, size, size);
        }
        takeStill(size);
    }
    return true;
}

// Copies the back buffer, pixel for pixel (texel centres on pixel centres), into a picture that
// lives on the GPU only.
void Renderer::takeStill(glm::ivec2 size) {
    still_ = gpu::gpuOnlyTexture(size, glcontext::screenCopyFormat(), false);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.x, size.y);
}

void Renderer::addPictureUnder(OverlayBatch& batch, const Texture* picture, glm::ivec2 size) {
    const glm::vec2 s(size);
    const glm::vec2 corners[4] = {{0, 0}, {s.x, 0}, {s.x, s.y}, {0, s.y}};
    // The copy's first row is the bottom of the screen.
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    batch.addQuadUnder(picture, corners, uvs, glm::vec4(1.0f));
}

} // namespace engine
