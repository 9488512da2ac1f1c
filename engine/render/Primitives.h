#pragma once
// Meshes of basic solids, centred on the origin, white, with normals and texture coordinates, for
// building blocky models (combine them with MeshBuilder). Segment counts trade smoothness for
// vertices; the track's curving shader bends per vertex, so long flat pieces want subdivisions.
#include "engine/render/Mesh.h"

namespace engine::primitives {

Mesh box(const glm::vec3& size = glm::vec3(1.0f));
// Lies in the x-z plane facing +y; `divisions` cells along each side.
Mesh plane(float width = 1.0f, float depth = 1.0f, int divisionsX = 1, int divisionsZ = 1);
// Upright along y, with caps.
Mesh cylinder(float radius = 0.5f, float height = 1.0f, int segments = 16);
Mesh sphere(float radius = 0.5f, int rings = 8, int segments = 12);
// Upright along y; `height` is the total height including both half-sphere ends.
Mesh capsule(float radius = 0.5f, float height = 2.0f, int rings = 4, int segments = 12);

} // namespace engine::primitives
