#pragma once
// A model to write as a binary glTF file: materials (a base colour, a picture file named relative to
// the model) and nodes with their rest transforms and one mesh each. Meshes keep their vertex
// colours (COLOR_0); texture coordinates are written for textured materials only.
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace modelgen {

struct OutMaterial {
    std::string name;
    glm::vec4 baseColor{1.0f};
    std::string picture; // a PNG relative to the model file; empty: none
    bool transparent = false;
};

struct OutNode {
    std::string name;
    int parent = -1; // an index into nodes, before this one
    glm::vec3 translation{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1.0f};
    std::shared_ptr<engine::Mesh> mesh; // none: a bare joint
    int material = -1;
};

struct OutModel {
    std::vector<OutMaterial> materials;
    std::vector<OutNode> nodes;

    // A model of one node holding one mesh, vertex-coloured over a white material.
    static OutModel single(std::string name, std::shared_ptr<engine::Mesh> mesh);
};

// Throws std::runtime_error naming the file when it cannot be written.
void writeGlb(const std::filesystem::path& path, const OutModel& model);

} // namespace modelgen
