#pragma once
// A model read from a glTF 2.0 file (.glb, or .gltf with its .bin and pictures beside it): its nodes
// by name with their rest transforms and parents, the meshes hanging on them and the materials those
// use (base colour and base colour texture). Reading needs no drawing context: meshes and textures
// stay on the CPU until the renderer first draws them. Only what the game draws is read: triangles
// with positions, and optionally normals, one set of texture coordinates and vertex colours.
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

// A file that cannot be used; what() is one line, "FILE: problem".
class ModelFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ModelMaterial {
    std::string name;
    glm::vec4 baseColor{1.0f};
    std::shared_ptr<Texture> baseColorTexture; // none: untextured
    bool transparent = false;                  // blended by alpha
};

struct ModelNode {
    std::string name;
    int parent = -1; // an index into nodes, always before this one; -1 at the top
    glm::vec3 translation{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1.0f};
    // The node's geometry, one mesh per material it uses (usually one, or none for a bare joint).
    struct Part {
        std::shared_ptr<Mesh> mesh;
        int material = -1; // an index into materials; -1: the default white one
    };
    std::vector<Part> parts;
};

class ModelFile {
public:
    // Reads the file and every picture it names; throws ModelFileError when anything is missing,
    // truncated or not what the game can draw.
    static ModelFile load(const std::filesystem::path& path);
    // The same for the file's bytes, read already: `path` names it and says where the files it names
    // are (the buffers and pictures beside it: none may lie outside its folder).
    static ModelFile parse(std::span<const std::uint8_t> bytes, const std::filesystem::path& path);

    std::vector<ModelMaterial> materials;
    std::vector<ModelNode> nodes; // every parent before its children

    // The first node of that name; nullptr when there is none.
    const ModelNode* find(std::string_view name) const;
    // The first mesh of the file, in node order; nullptr when it has none.
    std::shared_ptr<Mesh> firstMesh() const;
};

} // namespace engine
