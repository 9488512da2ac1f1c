#include "engine/render/MergedParts.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

constexpr const char* kDrawnName = "MergedParts";

bool mergeable(const MeshRenderer& r) {
    // Blended parts stay apart: they are drawn far to near, each at its own distance.
    return r.isActiveAndEnabled() && r.mesh && r.material && !r.material->transparent() && !r.farMesh && r.fade >= 1.0f;
}

} // namespace

void MergedParts::onCreate() {
    mesh_ = std::make_shared<Mesh>();
    // Drawn with the parts' material; until the first rebuild, with nothing in it.
    std::shared_ptr<Material> material;
    for (MeshRenderer* r : object().getComponentsInChildren<MeshRenderer>(true)) {
        if (r->material) {
            material = r->material;
            break;
        }
    }
    SceneObject& holder = world().createObject(kDrawnName, &object());
    drawn_ = &holder.addComponent<MeshRenderer>(mesh_, std::move(material));
}

void MergedParts::onDisable() { release(); }

void MergedParts::onDestroy() { release(); }

// The parts are drawn on their own again, and the merged mesh no more.
void MergedParts::release() {
    for (MeshRenderer* r : object().getComponentsInChildren<MeshRenderer>(true)) r->merged = false;
    if (mesh_) {
        mesh_->vertices.clear();
        mesh_->indices.clear();
        mesh_->changed();
    }
    merged_ = 0;
}

void MergedParts::rebuild() {
    if (!isActiveAndEnabled() || !drawn_) return;
    // Written over last frame's mesh, which has the size this one will most likely have.
    vertexCount_ = indexCount_ = 0;
    merged_ = 0;
    material_ = nullptr;
    add(object(), glm::mat4(1.0f));
    mesh_->vertices.resize(vertexCount_);
    mesh_->indices.resize(indexCount_);
    if (material_) drawn_->material = material_;
    mesh_->changed();
}

// The part's vertices where it stands, written in place (every drawn frame, for each part).
void MergedParts::append(const Mesh& part, const glm::mat4& toHolder) {
    std::vector<MeshVertex>& vertices = mesh_->vertices;
    std::vector<std::uint32_t>& indices = mesh_->indices;
    const std::size_t firstVertex = vertexCount_, firstIndex = indexCount_;
    vertexCount_ += part.vertices.size();
    indexCount_ += part.indices.size();
    if (vertices.size() < vertexCount_) vertices.resize(vertexCount_);
    if (indices.size() < indexCount_) indices.resize(indexCount_);
    const glm::vec3 x(toHolder[0]), y(toHolder[1]), z(toHolder[2]), at(toHolder[3]);
    MeshVertex* out = vertices.data() + firstVertex;
    for (const MeshVertex& v : part.vertices) {
        out->position = x * v.position.x + y * v.position.y + z * v.position.z + at;
        // As the shaders turn normals: by the model matrix, normalised there.
        out->normal = x * v.normal.x + y * v.normal.y + z * v.normal.z;
        out->uv = v.uv;
        out->color = v.color;
        ++out;
    }
    const auto offset = static_cast<std::uint32_t>(firstVertex);
    std::uint32_t* index = indices.data() + firstIndex;
    for (std::uint32_t i : part.indices) *index++ = offset + i;
}

// Depth first, the object's own transform left out: the merged mesh is drawn at the object.
void MergedParts::add(const SceneObject& at, const glm::mat4& toHolder) {
    for (const auto& component : at.components()) {
        auto* r = dynamic_cast<MeshRenderer*>(component.get());
        if (!r || r == drawn_) continue;
        if (!material_ && mergeable(*r)) material_ = r->material;
        r->merged = material_ && r->material == material_ && mergeable(*r);
        if (!r->merged) continue;
        ++merged_;
        append(*r->mesh, toHolder);
    }
    for (const SceneObject* child : at.children()) {
        if (!child->activeSelf() || child->isDestroying()) continue;
        add(*child, toHolder * child->transform().localMatrix());
    }
}

} // namespace engine
