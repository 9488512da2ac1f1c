#pragma once
// Merges meshes into one, each part placed by its own transform and tinted by its own colour, so a
// blocky model made of many primitives is a single mesh (one draw per material for all its copies).
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

class MeshBuilder {
public:
    // Vertex colours are multiplied by `color`; normals follow the transform (scale included).
    MeshBuilder& add(const Mesh& part, const glm::mat4& transform = glm::mat4(1.0f),
                     const glm::vec4& color = glm::vec4(1.0f));
    // Shorthand for a part placed by position, Euler angles in degrees (as Transform) and scale.
    MeshBuilder& add(const Mesh& part, const glm::vec3& position, const glm::vec3& eulerDegrees, const glm::vec3& scale,
                     const glm::vec4& color = glm::vec4(1.0f));

    Mesh build() const { return mesh_; }
    std::shared_ptr<Mesh> buildShared() const { return std::make_shared<Mesh>(mesh_); }

private:
    Mesh mesh_;
};

} // namespace engine
