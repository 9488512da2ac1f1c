/*
 * Turns an OutModel, a list of materials and a tree of nodes with optional meshes, into one binary
 * glTF file. writeGlb copies the materials, then walks the nodes in order and hands each mesh to
 * addMesh, which lays its vertices out as separate attribute arrays. The bytes of every mesh
 * gather in one BufferBuilder, which becomes the model's only buffer once the last node is done.
 * Pictures stay outside the file and are referred to by name.
 */
#include "GlbWriter.h"

#include <tiny_gltf.h>

#include <cstring>
#include <stdexcept>

namespace modelgen {

namespace {

// Keeps the picture's name as given: the pictures are files of their own, painted or written apart.
bool keepUri(const std::string*, const std::string*, const tinygltf::Image*, bool, std::string*, void*) {
    return false;
}

// Collects the data of all meshes in one byte array while adding the views and accessors that
// describe it straight to the model. It holds the model by reference, so the model has to outlive
// it.
class BufferBuilder {
public:
    explicit BufferBuilder(tinygltf::Model& model) : model_(model) {}

    // Appends the bytes as a new view and returns an accessor over them.
    int add(const void* bytes, std::size_t size, std::size_t count, int type, int componentType, int target,
            std::vector<double> min = {}, std::vector<double> max = {}) {
        while (data_.size() % 4) data_.push_back(0);
        tinygltf::BufferView view;
        // The index of the buffer that finish() adds later; it holds because nothing else adds a
        // buffer to the model.
        view.buffer = 0;
        // Taken after the padding and before the insert, so it is where these bytes begin. Three
        // positions take 36 bytes, so a view following them at the start of the buffer has offset
        // 36.
        view.byteOffset = data_.size();
        view.byteLength = size;
        view.target = target;
        const auto* p = static_cast<const unsigned char*>(bytes);
        data_.insert(data_.end(), p, p + size);
        model_.bufferViews.push_back(view);
        tinygltf::Accessor accessor;
        accessor.bufferView = static_cast<int>(model_.bufferViews.size() - 1);
        accessor.count = count;
        accessor.type = type;
        accessor.componentType = componentType;
        accessor.minValues = std::move(min);
        accessor.maxValues = std::move(max);
        model_.accessors.push_back(accessor);
        return static_cast<int>(model_.accessors.size() - 1);
    }

    // Call once, after the last add(): it moves the bytes out into the model, and the views
    // already made point into that buffer.
    void finish() {
        while (data_.size() % 4) data_.push_back(0);
        tinygltf::Buffer buffer;
        buffer.data = std::move(data_);
        model_.buffers.push_back(std::move(buffer));
    }

private:
    tinygltf::Model& model_;
    std::vector<unsigned char> data_;
};

// Adds the mesh as a single triangle primitive and returns its index in the model. Byte sizes are
// the element count times 4, as floats and indices are 32 bits wide: 24 vertices give 72 position
// floats, 288 bytes, with an accessor count of 24.
int addMesh(tinygltf::Model& model, BufferBuilder& buffers, const engine::Mesh& mesh, int material, bool textured) {
    const std::size_t n = mesh.vertices.size();
    std::vector<float> positions, normals, uvs, colors;
    // Start inside out, so that the first vertex sets both bounds. glTF requires the minimum and
    // maximum on the position accessor.
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    bool coloured = false;
    for (const engine::MeshVertex& v : mesh.vertices) {
        positions.insert(positions.end(), {v.position.x, v.position.y, v.position.z});
        normals.insert(normals.end(), {v.normal.x, v.normal.y, v.normal.z});
        uvs.insert(uvs.end(), {v.uv.x, v.uv.y});
        colors.insert(colors.end(), {v.color.r, v.color.g, v.color.b, v.color.a});
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
        // One vertex that is not plain white is enough to write colours for the whole mesh.
        // Without the attribute a glTF reader takes white, so an all-white mesh loses nothing.
        coloured = coloured || v.color != glm::vec4(1.0f);
    }
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = material;
    primitive.attributes["POSITION"] =
        buffers.add(positions.data(), positions.size() * 4, n, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT,
                    TINYGLTF_TARGET_ARRAY_BUFFER, {lo.x, lo.y, lo.z}, {hi.x, hi.y, hi.z});
    primitive.attributes["NORMAL"] = buffers.add(normals.data(), normals.size() * 4, n, TINYGLTF_TYPE_VEC3,
                                                 TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TARGET_ARRAY_BUFFER);
    if (textured) {
        primitive.attributes["TEXCOORD_0"] = buffers.add(uvs.data(), uvs.size() * 4, n, TINYGLTF_TYPE_VEC2,
                                                         TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TARGET_ARRAY_BUFFER);
    }
    if (coloured) {
        primitive.attributes["COLOR_0"] = buffers.add(colors.data(), colors.size() * 4, n, TINYGLTF_TYPE_VEC4,
                                                      TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TARGET_ARRAY_BUFFER);
    }
    primitive.indices =
        buffers.add(mesh.indices.data(), mesh.indices.size() * 4, mesh.indices.size(), TINYGLTF_TYPE_SCALAR,
                    TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    tinygltf::Mesh out;
    out.primitives.push_back(std::move(primitive));
    model.meshes.push_back(std::move(out));
    return static_cast<int>(model.meshes.size() - 1);
}

} // namespace

// The node's material 0 is the one entry pushed here; a caller that replaces the list, as
// runnerAccessories() does, must keep an entry at that index.
OutModel OutModel::single(std::string name, std::shared_ptr<engine::Mesh> mesh) {
    OutModel model;
    model.materials.push_back({"Painted", glm::vec4(1.0f), "", false});
    model.nodes.push_back({std::move(name), -1, glm::vec3(0), glm::quat(1, 0, 0, 0), glm::vec3(1), std::move(mesh), 0});
    return model;
}

void writeGlb(const std::filesystem::path& path, const OutModel& in) {
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "lanerunner_modelgen";
    for (const OutMaterial& m : in.materials) {
        tinygltf::Material material;
        material.name = m.name;
        material.pbrMetallicRoughness.baseColorFactor = {m.baseColor.r, m.baseColor.g, m.baseColor.b, m.baseColor.a};
        // glTF takes a missing metallic factor as 1, full metal, so 0 has to be written out.
        material.pbrMetallicRoughness.metallicFactor = 0;
        material.pbrMetallicRoughness.roughnessFactor = 1;
        if (m.transparent) material.alphaMode = "BLEND";
        if (!m.picture.empty()) {
            tinygltf::Image image;
            image.uri = m.picture;
            model.images.push_back(image);
            tinygltf::Texture texture;
            // Each material with a picture adds its own image and texture, so the one just pushed
            // is the last.
            texture.source = static_cast<int>(model.images.size() - 1);
            model.textures.push_back(texture);
            material.pbrMetallicRoughness.baseColorTexture.index = static_cast<int>(model.textures.size() - 1);
        }
        model.materials.push_back(std::move(material));
    }
    BufferBuilder buffers(model);
    tinygltf::Scene scene;
    for (std::size_t i = 0; i < in.nodes.size(); ++i) {
        const OutNode& n = in.nodes[i];
        // Children are linked into nodes already written, so a parent must come earlier in the
        // list: node 2 may hang on 0 or 1, but 2 or 3 throws. This happens before the disk is
        // touched.
        if (n.parent >= static_cast<int>(i)) throw std::runtime_error(path.string() + ": a parent after its child");
        tinygltf::Node node;
        node.name = n.name;
        // Translation, rotation and scale are left out when they equal glTF's defaults. The
        // rotation is stored x, y, z, w, while glm's constructor takes w first.
        if (n.translation != glm::vec3(0)) node.translation = {n.translation.x, n.translation.y, n.translation.z};
        if (n.rotation != glm::quat(1, 0, 0, 0))
            node.rotation = {n.rotation.x, n.rotation.y, n.rotation.z, n.rotation.w};
        if (n.scale != glm::vec3(1)) node.scale = {n.scale.x, n.scale.y, n.scale.z};
        if (n.mesh) {
            const bool textured =
                n.material >= 0 && !in.materials[static_cast<std::size_t>(n.material)].picture.empty();
            node.mesh = addMesh(model, buffers, *n.mesh, n.material, textured);
        }
        model.nodes.push_back(std::move(node));
        if (n.parent < 0) {
            // One output node is pushed per input node, so i is the index in both lists. A
            // negative parent marks a root, and there may be several, as with the beast's body and
            // legs.
            scene.nodes.push_back(static_cast<int>(i));
        } else {
            model.nodes[static_cast<std::size_t>(n.parent)].children.push_back(static_cast<int>(i));
        }
    }
    buffers.finish();
    model.scenes.push_back(scene);
    model.defaultScene = 0;

    std::filesystem::create_directories(path.parent_path());
    tinygltf::TinyGLTF writer;
    writer.SetImageWriter(keepUri, nullptr);
    // The flags in order: pictures not embedded, buffer embedded, no pretty printing, binary form.
    if (!writer.WriteGltfSceneToFile(&model, path.string(), false, true, false, true)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace modelgen
