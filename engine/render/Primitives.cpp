/*
 * Generates indexed triangle meshes in code. The round solids sweep a profile curve around y with
 * addRevolution, and the cylinder closes its ends with addCap; the box and the plane lay out their
 * own grids of corners. The helpers append to the mesh they are given and offset their indices by
 * the vertices already there, so several can build one mesh. Front faces are wound
 * counter-clockwise seen from outside, which back-face culling relies on.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::primitives {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Split along a-c: corners 0 1 2 3 give triangles 0 1 2 and 0 2 3. Passing them the other way
// round turns the face inwards.
void addQuadIndices(std::vector<std::uint32_t>& out, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                    std::uint32_t d) {
    // a b c d counter-clockwise seen from the front
    out.insert(out.end(), {a, b, c, a, c, d});
}

// A ring-by-ring surface of revolution around y: profile(t) gives (radius, y, normal radius part,
// normal y part) for t in 0..1 from the bottom to the top.
template <class Profile>
void addRevolution(Mesh& mesh, int rows, int segments, Profile profile) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int row = 0; row <= rows; ++row) {
        const float t = static_cast<float>(row) / rows;
        const glm::vec4 p = profile(t);
        // One vertex more than there are segments: the last lies where the first does but has u =
        // 1 instead of 0, so the texture does not run backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / segments;
            const float a = u * kTau;
            const glm::vec3 around(std::sin(a), 0.0f, std::cos(a));
            MeshVertex v;
            v.position = glm::vec3(around.x * p.x, p.y, around.z * p.x);
            // The two normal parts must not both be zero, or normalize divides by zero.
            v.normal = glm::normalize(glm::vec3(around.x * p.z, p.w, around.z * p.z));
            v.uv = glm::vec2(u, 1.0f - t);
            mesh.vertices.push_back(v);
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (int row = 0; row < rows; ++row) {
        for (int s = 0; s < segments; ++s) {
            // The angle grows from +z towards +x and rows go upwards, so this order is
            // counter-clockwise from outside only while the profile runs bottom to top. At a pole
            // a whole ring shares one point, and one triangle of each quad there has no area.
            const std::uint32_t a = base + row * stride + s;
            addQuadIndices(mesh.indices, a, a + 1, a + 1 + stride, a + stride);
        }
    }
}

// A fan around a centre vertex. The rim is not shared with the side of the solid, because its
// normals point along y and the edge has to stay sharp.
void addCap(Mesh& mesh, float radius, float y, bool facingUp, int segments) {
    const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
    const glm::vec3 normal(0.0f, facingUp ? 1.0f : -1.0f, 0.0f);
    mesh.vertices.push_back({glm::vec3(0, y, 0), normal, glm::vec2(0.5f)});
    for (int s = 0; s <= segments; ++s) {
        const float a = static_cast<float>(s) / segments * kTau;
        const glm::vec2 c(std::sin(a), std::cos(a));
        // Maps the disc onto the circle inscribed in the texture: the rim point towards +z gets
        // (0.5, 0).
        mesh.vertices.push_back({glm::vec3(c.x * radius, y, c.y * radius), normal, 0.5f + 0.5f * glm::vec2(c.x, -c.y)});
    }
    for (int s = 0; s < segments; ++s) {
        const std::uint32_t a = centre + 1 + s;
        if (facingUp) {
            mesh.indices.insert(mesh.indices.end(), {centre, a, a + 1});
        } else {
            // Seen from below the rim runs clockwise, so the order is swapped.
            mesh.indices.insert(mesh.indices.end(), {centre, a + 1, a});
        }
    }
}

} // namespace

Mesh box(const glm::vec3& size) {
    Mesh mesh;
    const glm::vec3 h = size * 0.5f;
    // Each face: normal, and the two in-face axes u, v with u x v = normal.
    const glm::vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (auto& face : faces) {
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        for (auto& c : corners) {
            MeshVertex v;
            // The three axes differ, so the sum is a corner of a cube from -1 to 1, which h then
            // scales. For size (2, 4, 6), the first corner of the +x face is (1, -1, 1) * (1, 2,
            // 3) = (1, -2, 3).
            v.position = (face[0] + face[1] * c.x + face[2] * c.y) * h;
            v.normal = face[0];
            v.uv = glm::vec2(0.5f + 0.5f * c.x, 0.5f - 0.5f * c.y);
            mesh.vertices.push_back(v);
        }
        addQuadIndices(mesh.indices, base, base + 1, base + 2, base + 3);
    }
    return mesh;
}

Mesh plane(float width, float depth, int divisionsX, int divisionsZ) {
    // At least one cell, as the counts are divisors below.
    divisionsX = std::max(1, divisionsX);
    divisionsZ = std::max(1, divisionsZ);
    Mesh mesh;
    for (int z = 0; z <= divisionsZ; ++z) {
        for (int x = 0; x <= divisionsX; ++x) {
            const glm::vec2 t(static_cast<float>(x) / divisionsX, static_cast<float>(z) / divisionsZ);
            MeshVertex v;
            v.position = glm::vec3((t.x - 0.5f) * width, 0.0f, (t.y - 0.5f) * depth);
            v.normal = glm::vec3(0, 1, 0);
            v.uv = glm::vec2(t.x, 1.0f - t.y);
            mesh.vertices.push_back(v);
        }
    }
    const auto stride = static_cast<std::uint32_t>(divisionsX + 1);
    for (int z = 0; z < divisionsZ; ++z) {
        for (int x = 0; x < divisionsX; ++x) {
            // With two cells along x the stride is 3, so the second cell of the first row has a =
            // 1 and gives triangles 1 4 5 and 1 5 2.
            const std::uint32_t a = z * stride + x;
            // Seen from above (+y), +z then +x runs counter-clockwise.
            addQuadIndices(mesh.indices, a, a + stride, a + stride + 1, a + 1);
        }
    }
    return mesh;
}

Mesh cylinder(float radius, float height, int segments) {
    segments = std::max(3, segments);
    Mesh mesh;
    const float h = height * 0.5f;
    addRevolution(mesh, 1, segments, [&](float t) { return glm::vec4(radius, -h + t * height, 1.0f, 0.0f); });
    addCap(mesh, radius, h, true, segments);
    addCap(mesh, radius, -h, false, segments);
    return mesh;
}

Mesh sphere(float radius, int rings, int segments) {
    // With a single ring both rows would be poles and the sphere would have no surface.
    rings = std::max(2, rings);
    segments = std::max(3, segments);
    Mesh mesh;
    addRevolution(mesh, rings, segments, [&](float t) {
        // Latitude from -90 to 90 degrees; its cosine and sine serve as both the scaled position
        // and the unit normal.
        const float polar = (t - 0.5f) * std::numbers::pi_v<float>;
        return glm::vec4(radius * std::cos(polar), radius * std::sin(polar), std::cos(polar), std::sin(polar));
    });
    return mesh;
}

Mesh capsule(float radius, float height, int rings, int segments) {
    rings = std::max(1, rings);
    segments = std::max(3, segments);
    // Half the length of the middle part: height 2 and radius 0.5 give 0.5. A height under two
    // radii gives 0, which leaves a sphere of the full radius.
    const float straight = std::max(0.0f, height - 2.0f * radius) * 0.5f;
    Mesh mesh;
    // Bottom half-sphere, straight middle, top half-sphere, as one profile so the seams share rows.
    const int rows = 2 * rings + 1;
    addRevolution(mesh, rows, segments, [&](float t) {
        // Recovers the row number from t; rounding matters because t * rows can land just under a
        // whole number. With 4 rings, rows 0 to 4 are the bottom half and 5 to 9 the top. Rows 4
        // and 5 are both equators, and the band between them is the straight side.
        const int row = static_cast<int>(std::lround(t * rows));
        if (row <= rings) {
            const float polar = (static_cast<float>(row) / rings - 1.0f) * std::numbers::pi_v<float> * 0.5f;
            return glm::vec4(radius * std::cos(polar), -straight + radius * std::sin(polar), std::cos(polar),
                             std::sin(polar));
        }
        const float polar = static_cast<float>(row - rings - 1) / rings * std::numbers::pi_v<float> * 0.5f;
        return glm::vec4(radius * std::cos(polar), straight + radius * std::sin(polar), std::cos(polar),
                         std::sin(polar));
    });
    return mesh;
}

} // namespace engine::primitives
