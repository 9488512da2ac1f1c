#pragma once
// Draws a mesh with a material at its object's transform while the component is enabled and the
// object shown. Mesh and material are shared: many renderers may hold the same ones, and those are
// drawn together in one instanced call. A far mesh, where there is one, stands in for the mesh once
// the centre of the mesh's bounds lies `farFrom` or more from the camera: a simpler look for what is
// drawn small. A fade below 1 draws it see-through, blended after the opaque geometry like a
// transparent material, at that share of its own opacity (0: invisible, still drawn).
#include "engine/core/Component.h"

#include <limits>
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
    std::shared_ptr<Mesh> farMesh;
    float farFrom = std::numeric_limits<float>::infinity();
    float fade = 1.0f;
    bool merged = false; // drawn inside the mesh of a MergedParts above it, not on its own
};

} // namespace engine
