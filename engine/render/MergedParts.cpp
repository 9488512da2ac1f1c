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
    mesh_->vertices.clear();
    mesh_->indices.clear();
    merged_ = 0;
    material_ = nullptr;
    add(object(), glm::mat4(1.0f));
    if (material_) drawn_->material = material_;
    mesh_->changed();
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
        const auto first = static_cast<std::uint32_t>(mesh_->vertices.size());
        const glm::mat3 turn(toHolder);
        for (MeshVertex v : r->mesh->vertices) {
            v.position = glm::vec3(toHolder * glm::vec4(v.position, 1.0f));
            v.normal = turn * v.normal; // as the shaders turn normals: by the model matrix, normalised there
            mesh_->vertices.push_back(v);
        }
        for (std::uint32_t i : r->mesh->indices) mesh_->indices.push_back(first + i);
    }
    for (const SceneObject* child : at.children()) {
        if (!child->activeSelf() || child->isDestroying()) continue;
        add(*child, toHolder * child->transform().localMatrix());
    }
}

} // namespace engine
