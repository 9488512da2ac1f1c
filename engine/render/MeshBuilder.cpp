/*
 * Appends copies of meshes to one growing mesh, baking each part's placement and tint into its
 * vertices. The overload taking position, angles and scale builds a matrix and passes it to the
 * other, which does the merging.
 */
#include "engine/render/MeshBuilder.h"

#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

MeshBuilder& MeshBuilder::add(const Mesh& part, const glm::mat4& transform, const glm::vec4& color) {
    // Taken before vertices are added: with 24 already there, the part's index 0 becomes 24.
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // A mirroring transform turns the triangles inside out; swap their order back.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    for (const MeshVertex& v : part.vertices) {
        MeshVertex out = v;
        out.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
        const glm::vec3 n = normalMatrix * v.normal;
        // A zero-length normal can't be normalised without dividing by zero, so the part's own is
        // kept.
        out.normal = glm::length(n) > 0.0f ? glm::normalize(n) : v.normal;
        out.color = v.color * color;
        mesh_.vertices.push_back(out);
    }
    for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        const std::uint32_t a = base + part.indices[i], b = base + part.indices[i + 1], c = base + part.indices[i + 2];
        if (mirrored) {
            mesh_.indices.insert(mesh_.indices.end(), {a, c, b});
        } else {
            mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::add(const Mesh& part, const glm::vec3& position, const glm::vec3& eulerDegrees,
                              const glm::vec3& scale, const glm::vec4& color) {
    // Read from right to left: a vertex is scaled, then rotated, then moved.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(Transform::fromEuler(eulerDegrees));
    return add(part, glm::scale(m, scale), color);
}

} // namespace engine
