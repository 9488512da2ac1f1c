#include "engine/render/Renderer.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuGarbage.h"
#include "engine/render/GpuUpload.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OverlayPass.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"
#include "engine/render/ViewVolume.h"
#include "engine/render/Window.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <limits>
#include <tuple>

namespace engine {

Renderer::Renderer(Window& window, std::filesystem::path shaderFolder)
    : window_(window), shaderFolder_(std::move(shaderFolder)), generation_(GpuGarbage::beginGeneration()),
      overlayPass_(std::make_unique<OverlayPass>()), white_(Texture::solid(0xffffffff)) {
    glGenBuffers(1, &instanceBuffer_);
}

Renderer::~Renderer() {
    programs_.clear();
    texturedPrograms_.clear();
    overlayPass_.reset();
    glDeleteBuffers(1, &instanceBuffer_);
    GpuGarbage::endGeneration();
}

int Renderer::addOverlayPainter(OverlayPainter painter) { return painters_.add(std::move(painter)); }

void Renderer::removeOverlayPainter(int id) { painters_.remove(id); }

glm::ivec2 Renderer::screenSize() const { return window_.drawableSize(); }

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
    const glm::ivec2 size = window_.drawableSize();
    glViewport(0, 0, size.x, size.y);
    // The overlay is filled first: a veil over the whole screen darkens the 3D picture as it is drawn
    // (per vertex, for nothing) instead of blending over every pixel afterwards.
    painters_.raise(overlay_, size);
    const std::optional<OverlayBatch::Veil> veil = overlay_.findVeil(size);
    sceneDim_ = veil ? 1.0f - veil->alpha : 1.0f;
    drawScene(world, world.findComponent<Camera>(), size);
    stats_.drawCalls += overlayPass_->draw(
        overlay_, size, [&](const std::string& name, bool textured) { return program(name, textured, world.log()); },
        [&](const Texture* texture) { return textureHandle(texture); }, veil);
    overlay_.clear();
}

void Renderer::drawScene(World& world, const Camera* camera, glm::ivec2 size) {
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
    const glm::mat4 projection = camera->projection(static_cast<float>(size.x) / static_cast<float>(size.y));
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
        if (!r->isActiveAndEnabled() || !r->mesh || !r->material || r->mesh->indices.empty()) continue;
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
        items_.push_back({shader, r->material.get(), drawn, model, r->material->transparent() ? -distance : distance});
    }
    // Opaque first, then blended; within each, by shader, material and mesh so equal neighbours
    // become one instanced call and state changes stay few.
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        return std::make_tuple(a.material->transparent(), a.program, a.material, a.mesh, a.order) <
               std::make_tuple(b.material->transparent(), b.program, b.material, b.mesh, b.order);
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
}

void Renderer::drawItems(const Camera& camera, const glm::mat4& projection) {
    if (items_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t bytes = instanceMatrices_.size() * sizeof(glm::mat4);
    if (bytes > instanceCapacity_) instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
    // A fresh store each frame, so the driver never waits for last frame's draws to finish.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instanceMatrices_.data());

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW); // the view's mirror turns counter-clockwise triangles clockwise on screen
    glActiveTexture(GL_TEXTURE0);

    const ShaderProgram* boundProgram = nullptr;
    const Material* boundMaterial = nullptr;
    for (std::size_t first = 0; first < items_.size();) {
        const DrawItem& item = items_[first];
        std::size_t count = 1;
        while (first + count < items_.size() && items_[first + count].material == item.material &&
               items_[first + count].mesh == item.mesh) {
            ++count;
        }
        if (item.program != boundProgram) {
            glUseProgram(item.program->handle());
            bindFrameUniforms(*item.program, camera, projection);
            boundProgram = item.program;
            boundMaterial = nullptr;
        }
        if (item.material != boundMaterial) {
            item.program->applyMaterial(*item.material);
            if (const Texture* texture = item.material->mainTexture().get()) {
                glBindTexture(GL_TEXTURE_2D, textureHandle(texture));
            }
            const bool blended = item.material->transparent();
            blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
            if (blended) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(blended ? GL_FALSE : GL_TRUE);
            boundMaterial = item.material;
        }
        drawGroup(first, count);
        first += count;
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void Renderer::drawGroup(std::size_t first, std::size_t count) {
    const Mesh& mesh = *items_[first].mesh;
    glBindVertexArray(gpu::mesh(mesh, generation_));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (unsigned column = 0; column < 4; ++column) {
        const std::size_t offset = first * sizeof(glm::mat4) + column * sizeof(glm::vec4);
        glVertexAttribPointer(gpu::kInstanceModel + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<const void*>(offset));
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
    ++stats_.drawCalls;
    stats_.instances += static_cast<int>(count);
    stats_.triangles += mesh.triangleCount() * count;
}

} // namespace engine
