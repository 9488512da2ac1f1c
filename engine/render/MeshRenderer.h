#pragma once
// Draws a mesh with a material at its object's transform while the component is enabled and the
// object shown. Mesh and material are shared: many renderers may hold the same ones, and those are
// drawn together in one instanced call.
#include "engine/core/Component.h"

#include <memory>

namespace engine {

class Material;
class Mesh;

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> drawnMesh, std::shared_ptr<Material> drawnMaterial)
        : mesh(std::move(drawnMesh)), material(std::move(drawnMaterial)) {}

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
};

} // namespace engine
