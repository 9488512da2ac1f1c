// Primitives must be closed solids facing outwards (the renderer culls back faces), with the sizes
// asked for; combining must carry transforms, colours and winding.
#include "engine/render/MeshBuilder.h"
#include "engine/render/Primitives.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using engine::Mesh;
namespace primitives = engine::primitives;

// Left unnormalised: the length is twice the triangle's area, so it also shows whether the
// triangle is degenerate. The direction follows the order of the indices, and reversing that order
// flips it.
glm::vec3 faceNormal(const Mesh& m, size_t triangle) {
    const glm::vec3 a = m.vertices[m.indices[triangle * 3]].position;
    const glm::vec3 b = m.vertices[m.indices[triangle * 3 + 1]].position;
    const glm::vec3 c = m.vertices[m.indices[triangle * 3 + 2]].position;
    return glm::cross(b - a, c - a);
}

// Every non-degenerate triangle turns counter-clockwise towards where its vertex normals point.
void expectOutwardWinding(const Mesh& m, const std::string& name) {
    ASSERT_EQ(m.indices.size() % 3, 0u) << name;
    int wrong = 0;
    for (size_t t = 0; t < m.triangleCount(); ++t) {
        const glm::vec3 n = faceNormal(m, t);
        // Corners that coincide or lie in one line give a cross product near zero, whose direction
        // means nothing.
        if (glm::length(n) < 1e-6f) continue;
        // The sum stands in for the outward direction. Only the sign of the dot product counts, so
        // neither side needs unit length, and a result of exactly zero is counted as wrong too.
        const glm::vec3 vertexNormals = m.vertices[m.indices[t * 3]].normal + m.vertices[m.indices[t * 3 + 1]].normal +
                                        m.vertices[m.indices[t * 3 + 2]].normal;
        wrong += glm::dot(n, vertexNormals) <= 0.0f;
    }
    EXPECT_EQ(wrong, 0) << name << ": triangles facing inwards";
    for (const auto& v : m.vertices) ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << name;
}

// Full size of the bounding box per axis. The mesh must have vertices, as lo and hi start out
// swapped and would otherwise give a negative size.
glm::vec3 extent(const Mesh& m) {
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const auto& v : m.vertices) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
    return hi - lo;
}

TEST(Primitives, FaceOutwardsAndHaveTheirSize) {
    struct Case {
        std::string name;
        Mesh mesh;
        // Full extents, not radii: a radius of 0.5 gives a width of 1. A capsule asked to be 0.5
        // high with that radius still comes out 1 high, the height of its two round ends.
        glm::vec3 size;
    } cases[] = {
        {"box", primitives::box({1, 2, 3}), {1, 2, 3}},
        {"plane", primitives::plane(4, 6, 3, 5), {4, 0, 6}},
        {"cylinder", primitives::cylinder(0.5f, 2.0f, 16), {1, 2, 1}},
        {"sphere", primitives::sphere(1.0f, 8, 12), {2, 2, 2}},
        {"capsule", primitives::capsule(0.5f, 3.0f, 4, 12), {1, 3, 1}},
        {"capsule shorter than wide", primitives::capsule(0.5f, 0.5f, 4, 12), {1, 1, 1}},
    };
    for (const Case& c : cases) {
        expectOutwardWinding(c.mesh, c.name);
        const glm::vec3 e = extent(c.mesh);
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(e[axis], c.size[axis], 1e-3f) << c.name << " axis " << axis;
    }
    // 3 * 5 cells of two triangles each.
    EXPECT_EQ(primitives::plane(1, 1, 3, 5).triangleCount(), 30u) << "subdivisions make the cells";
}

TEST(MeshBuilder, PlacesTintsAndKeepsWindingUnderMirrors) {
    engine::MeshBuilder builder;
    // The scale must apply before the turn: the box is stretched to 2 along x, and the yaw then
    // swings that length onto z.
    builder.add(primitives::box(), {0, 1, 0}, {0, 90, 0}, {2, 1, 1}, {1, 0, 0, 1});
    // A negative scale on one axis reverses the turning sense of every triangle, so the builder
    // has to reorder the indices for the winding check below to pass.
    builder.add(primitives::sphere(), glm::scale(glm::mat4(1.0f), {-1, 1, 1}), {0, 0, 1, 0.5f});
    const Mesh m = builder.build();

    const Mesh box = primitives::box(), ball = primitives::sphere();
    ASSERT_EQ(m.vertices.size(), box.vertices.size() + ball.vertices.size());
    ASSERT_EQ(m.indices.size(), box.indices.size() + ball.indices.size());
    expectOutwardWinding(m, "combined, one part mirrored");

    Mesh first;
    // Relies on parts being stored in the order they were added, so the box's vertices come first.
    first.vertices.assign(m.vertices.begin(), m.vertices.begin() + static_cast<long>(box.vertices.size()));
    const glm::vec3 e = extent(first);
    EXPECT_NEAR(e.x, 1.0f, 1e-4f) << "turned 90 degrees, its length lies along z";
    EXPECT_NEAR(e.z, 2.0f, 1e-4f);
    for (const auto& v : first.vertices) EXPECT_GE(v.position.y, 0.5f - 1e-4f);
    EXPECT_EQ(m.vertices.front().color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(m.vertices.back().color, glm::vec4(0, 0, 1, 0.5f));
    // The ball's indices must start after the box's vertices. The exact match also needs the
    // mirrored part's first triangle to keep its first corner in place when its winding is turned.
    EXPECT_EQ(m.indices[box.indices.size()], box.vertices.size() + ball.indices[0]) << "indices shift per part";
}

} // namespace
