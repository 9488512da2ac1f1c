#pragma once
// Draws the rigid parts of a model as one mesh: every shown renderer under the object drawn with the
// parts' material (that of the first one shown) is left out of the frame's draws and its mesh put,
// where the part stands relative to the object, into one mesh of the object's own, rebuilt each
// drawn frame just before the renderer collects what it draws (Renderer calls rebuild). A rig of
// sixteen boxes moved by its clips then costs the driver one draw, not sixteen. Renderers with a
// far look, a fade or a transparent material, and those of other materials, are drawn on their own
// as before.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Material;
class Mesh;
class MeshRenderer;
class SceneObject;

class MergedParts : public Component {
public:
    void onCreate() override;
    void onDisable() override;
    void onDestroy() override;

    void rebuild();
    // How many renderers the last rebuild merged.
    int merged() const { return merged_; }

private:
    void add(const SceneObject& object, const glm::mat4& toHolder);
    void append(const Mesh& part, const glm::mat4& toHolder);
    void release();

    std::shared_ptr<Mesh> mesh_;
    MeshRenderer* drawn_ = nullptr;                // on a child of its own, drawn with the parts' material
    std::shared_ptr<Material> material_;           // the parts' material, chosen during a rebuild
    std::size_t vertexCount_ = 0, indexCount_ = 0; // written so far during a rebuild
    int merged_ = 0;
};

} // namespace engine
