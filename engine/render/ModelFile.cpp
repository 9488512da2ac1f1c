/*
 * Loads a glTF model into materials, meshes and a flat list of nodes. load reads the bytes and
 * parse hands them to tinygltf, whose two callbacks keep pictures encoded and hold file reads to
 * the model's folder. parse then converts materials, meshes and nodes in that order, because each
 * step checks its indices against the one before. AccessorReader checks the ranges the file claims
 * before copying anything out of a buffer. Faults found on the way go to fail, which throws, so no
 * half-read model is returned.
 */
#include "engine/render/ModelFile.h"

#include "engine/render/Texture.h"

#include <tiny_gltf.h>

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>

namespace engine {

namespace {

// Does not return, so code after a failed check may rely on the condition holding; the range
// checks below count on that before they index.
[[noreturn]] void fail(const std::filesystem::path& path, const std::string& problem) {
    throw ModelFileError(path.string() + ": " + problem);
}

// The library's messages may span lines; the first one says what went wrong.
std::string firstLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    // Trailing line ends are already gone, so a newline found here has text after it. If nothing
    // stands before it, the text becomes empty and the general message is used.
    if (const auto end = text.find('\n'); end != std::string::npos) text.erase(end);
    return text.empty() ? "cannot be read" : text;
}

// Pictures are decoded here rather than by the library, so that a picture that is not a PNG is
// refused like any other fault in the file.
bool keepEncoded(tinygltf::Image* image, int, std::string* error, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    if (size <= 0) {
        *error = "the picture " + image->uri + " is empty";
        return false;
    }
    // The bytes stay as they are in the file, and as_is tells the library that they are not
    // decoded pixels. readPicture decodes them later, and only for pictures that a material uses.
    image->image.assign(bytes, bytes + size);
    image->as_is = true;
    return true;
}

// The files a model names (buffers, pictures) are read only from its own folder and below.
struct FilesInside {
    // Absolute and normalised, without a trailing separator, as readInside compares it part by
    // part.
    std::filesystem::path folder;
    std::string refused; // the first file asked for outside it
};

bool readInside(std::vector<unsigned char>* out, std::string* error, const std::string& file, void* user) {
    auto& inside = *static_cast<FilesInside*>(user);
    // Normalising resolves ".." before the comparison: with the folder /m/a, a request for
    // /m/a/../x.bin becomes /m/x.bin and is refused, while /m/a/b/../x.bin becomes /m/a/x.bin and
    // is read.
    const std::filesystem::path wanted = std::filesystem::absolute(file).lexically_normal();
    // The file is inside when the whole folder path is a prefix of its own. Comparing whole path
    // parts, not characters, keeps /m/ab from passing as part of /m/a.
    if (std::mismatch(inside.folder.begin(), inside.folder.end(), wanted.begin(), wanted.end()).first !=
        inside.folder.end()) {
        // Kept apart from the error text, because the library may treat a failed read as a mere
        // warning; parse looks at this after loading.
        if (inside.refused.empty()) inside.refused = file;
        if (error) *error += "a file lies outside the model's folder\n";
        return false;
    }
    return tinygltf::ReadWholeFile(out, error, file, nullptr);
}

// Reads an accessor's elements as floats (`width` of them each) or as unsigned integers, checking
// that every element lies inside its buffer.
class AccessorReader {
public:
    // Only references are kept, so the model and the path must outlive the reader.
    AccessorReader(const tinygltf::Model& model, const std::filesystem::path& path) : model_(model), path_(path) {}

    // Returns the elements packed one after another, whatever their stride in the file. The type
    // must match exactly: colours of three components or texture coordinates stored as integers
    // are refused, not converted.
    std::vector<float> floats(int index, int type, const char* what) const {
        const tinygltf::Accessor& accessor = at(index, what);
        if (accessor.type != type || accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) {
            fail(path_, std::string(what) + " are not floats of the expected width");
        }
        const auto width = static_cast<std::size_t>(tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(type)));
        const Elements elements = locate(accessor, width * sizeof(float), what);
        std::vector<float> out(elements.count * width);
        // Copied with memcpy because an element's address in the byte buffer need not be aligned
        // for a float.
        elements.visit(
            [&](std::size_t i, const unsigned char* p) { std::memcpy(&out[i * width], p, width * sizeof(float)); });
        return out;
    }

    // Widens indices of 1, 2 or 4 bytes to 32 bits. Whether they name existing vertices is for
    // readPrimitive to check, since the vertex count is not known here.
    std::vector<std::uint32_t> indices(int index) const {
        const tinygltf::Accessor& accessor = at(index, "indices");
        if (accessor.type != TINYGLTF_TYPE_SCALAR) fail(path_, "indices are not scalars");
        std::size_t size = 0;
        switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: size = 1; break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: size = 2; break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: size = 4; break;
        default: fail(path_, "indices are not unsigned integers");
        }
        const Elements elements = locate(accessor, size, "indices");
        std::vector<std::uint32_t> out(elements.count);
        elements.visit([&](std::size_t i, const unsigned char* p) {
            if (size == 1) out[i] = *p;
            if (size == 2) {
                std::uint16_t v;
                std::memcpy(&v, p, 2);
                out[i] = v;
            }
            if (size == 4) std::memcpy(&out[i], p, 4);
        });
        return out;
    }

    // The number the file claims, not yet checked against the buffer; locate does that when the
    // elements are read.
    std::size_t count(int index, const char* what) const { return at(index, what).count; }

private:
    // The library uses -1 for an index that is not given, so negative values are refused before
    // the cast to an unsigned type would make them huge.
    const tinygltf::Accessor& at(int index, const char* what) const {
        if (index < 0 || static_cast<std::size_t>(index) >= model_.accessors.size()) {
            fail(path_, std::string(what) + " name a missing accessor");
        }
        return model_.accessors[static_cast<std::size_t>(index)];
    }

    // An accessor's elements, each known to lie inside its buffer view.
    struct Elements {
        // Points into the model's own buffer, so it is valid only while the model lives unchanged.
        const unsigned char* first = nullptr;
        std::size_t stride = 0;
        std::size_t count = 0;

        template <typename Visit>
        void visit(Visit visit) const {
            for (std::size_t i = 0; i < count; ++i) visit(i, first + stride * i);
        }
    };

    // Checks that every element of `elementSize` bytes lies inside the accessor's buffer view, and
    // the view inside its buffer, before anything is allocated for them: the count comes from the
    // file, and a count no buffer could hold is refused here rather than tried. Every sum and product
    // is kept from overflowing by comparing against what is left instead.
    Elements locate(const tinygltf::Accessor& accessor, std::size_t elementSize, const char* what) const {
        // A sparse accessor replaces some elements with values stored elsewhere; reading only the
        // base data would give wrong geometry without any error.
        if (accessor.sparse.isSparse) fail(path_, std::string(what) + " are sparse, which is not supported");
        if (accessor.bufferView < 0 || static_cast<std::size_t>(accessor.bufferView) >= model_.bufferViews.size()) {
            fail(path_, std::string(what) + " have no buffer view");
        }
        const tinygltf::BufferView& view = model_.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
        if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= model_.buffers.size()) {
            fail(path_, std::string(what) + " name a missing buffer");
        }
        const std::vector<unsigned char>& data = model_.buffers[static_cast<std::size_t>(view.buffer)].data;
        // Must come before the range check, where count - 1 would wrap around for a count of 0.
        // The result visits nothing.
        if (accessor.count == 0) return {};
        // The first test makes the subtraction in the second one safe from wrapping.
        if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset) {
            fail(path_, std::string(what) + " run past the end of their buffer: its view does not fit in it");
        }
        // A stride of 0 means that the elements follow each other without gaps.
        const std::size_t stride = view.byteStride ? view.byteStride : elementSize;
        const std::size_t room = view.byteLength;
        // The last element needs only its own size, not a whole stride. With 12-byte positions, a
        // stride of 32 and a view of 76 bytes, (76 - 12) / 32 = 2, so a count of 3 fits: the last
        // one starts at 64 and ends at 76. A count of 4 is refused. The tests run left to right so
        // that no subtraction goes below zero.
        const bool fits = accessor.byteOffset <= room && elementSize <= room - accessor.byteOffset &&
                          accessor.count - 1 <= (room - accessor.byteOffset - elementSize) / stride;
        if (!fits) {
            fail(path_, std::string(what) + " run past the end of their buffer: " + std::to_string(accessor.count) +
                            " of " + std::to_string(elementSize) + " bytes in a view of " + std::to_string(room));
        }
        return {data.data() + view.byteOffset + accessor.byteOffset, stride, accessor.count};
    }

    const tinygltf::Model& model_;
    const std::filesystem::path& path_;
};

// Keeps an attribute that is absent, which may be fine, apart from one that names a bad accessor,
// which AccessorReader refuses.
std::optional<int> attribute(const tinygltf::Primitive& primitive, const char* name) {
    const auto it = primitive.attributes.find(name);
    if (it == primitive.attributes.end()) return std::nullopt;
    return it->second;
}

// Builds one mesh from one primitive. Positions are required and set the vertex count that the
// other attributes and the indices are checked against.
Mesh readPrimitive(const tinygltf::Primitive& primitive, const AccessorReader& read,
                   const std::filesystem::path& path) {
    // The library leaves -1 where no mode is given, and glTF then means triangles.
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) fail(path, "a mesh is not triangles");
    const auto positionIndex = attribute(primitive, "POSITION");
    if (!positionIndex) fail(path, "a mesh has no positions");
    const std::vector<float> positions = read.floats(*positionIndex, TINYGLTF_TYPE_VEC3, "positions");
    const std::size_t count = positions.size() / 3;
    Mesh mesh;
    mesh.vertices.resize(count);
    for (std::size_t i = 0; i < count; ++i) mesh.vertices[i].position = glm::make_vec3(&positions[i * 3]);

    // An attribute the file lacks leaves the vertices as they were made, so colours stay white.
    // One that is present must have a value for each position.
    auto optional = [&](const char* name, int type, const char* what, auto apply) {
        const auto index = attribute(primitive, name);
        if (!index) return;
        if (read.count(*index, what) != count) fail(path, std::string(what) + " and positions differ in number");
        const std::vector<float> values = read.floats(*index, type, what);
        const auto width = values.size() / count;
        for (std::size_t i = 0; i < count; ++i) apply(mesh.vertices[i], &values[i * width]);
    };
    optional("NORMAL", TINYGLTF_TYPE_VEC3, "normals",
             [](MeshVertex& v, const float* p) { v.normal = glm::make_vec3(p); });
    // Copied without flipping: glTF and MeshVertex both put v = 0 at the top of the picture.
    optional("TEXCOORD_0", TINYGLTF_TYPE_VEC2, "texture coordinates",
             [](MeshVertex& v, const float* p) { v.uv = glm::make_vec2(p); });
    optional("COLOR_0", TINYGLTF_TYPE_VEC4, "vertex colours",
             [](MeshVertex& v, const float* p) { v.color = glm::make_vec4(p); });

    // Without indices the vertices are taken in order, three to a triangle: 6 vertices give the
    // indices 0 to 5 and two triangles.
    if (primitive.indices >= 0) {
        mesh.indices = read.indices(primitive.indices);
    } else {
        mesh.indices.resize(count);
        for (std::size_t i = 0; i < count; ++i) mesh.indices[i] = static_cast<std::uint32_t>(i);
    }
    if (mesh.indices.size() % 3 != 0) fail(path, "a mesh's indices are not whole triangles");
    // The indices are later handed to the GPU as they are, so one past the last vertex has to be
    // stopped here.
    for (std::uint32_t index : mesh.indices) {
        if (index >= count) fail(path, "a mesh's indices name vertices it does not have");
    }
    return mesh;
}

// Follows a texture to its picture and decodes that once. The cache is keyed by picture, not by
// texture, so two textures naming the same picture share one Texture object.
std::shared_ptr<Texture> readPicture(const tinygltf::Model& model, int textureIndex,
                                     std::map<int, std::shared_ptr<Texture>>& pictures,
                                     const std::filesystem::path& path) {
    if (textureIndex < 0 || static_cast<std::size_t>(textureIndex) >= model.textures.size()) {
        fail(path, "a material names a missing texture");
    }
    const int source = model.textures[static_cast<std::size_t>(textureIndex)].source;
    if (source < 0 || static_cast<std::size_t>(source) >= model.images.size()) {
        fail(path, "a texture names a missing picture");
    }
    if (auto it = pictures.find(source); it != pictures.end()) return it->second;
    const tinygltf::Image& image = model.images[static_cast<std::size_t>(source)];
    // Pictures embedded in the model have no file name, so messages call them by their number.
    const std::string name = image.uri.empty() ? "picture " + std::to_string(source) : image.uri;
    // The library only warns about a picture file it cannot find, leaving the picture empty.
    if (image.image.empty()) fail(path, "the picture " + name + " is missing or cannot be read");
    std::string problem;
    std::shared_ptr<Texture> texture = Texture::fromPng(image.image, problem);
    if (!texture) fail(path, "the picture " + name + " " + problem);
    return pictures[source] = texture;
}

} // namespace

ModelFile ModelFile::load(const std::filesystem::path& path) {
    // Opened at the end so that tellg gives the size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) fail(path, "cannot be read");
    // Read whole where the size is known (a byte at a time costs more than parsing the model).
    std::vector<std::uint8_t> bytes;
    const std::streamoff size = in.tellg();
    if (size >= 0 && in.seekg(0)) {
        bytes.resize(static_cast<std::size_t>(size));
        in.read(reinterpret_cast<char*>(bytes.data()), size);
        // A file that shrank or failed while being read gives fewer bytes than were asked for, and
        // is refused rather than parsed with zeros at its end.
        if (in.gcount() != size) fail(path, "cannot be read");
    } else {
        // Reached when the size or the seek was not to be had; the stream's failed state has to be
        // cleared before another seek can work.
        in.clear();
        in.seekg(0);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (in.bad()) fail(path, "cannot be read");
    return parse(bytes, path);
}

// The bytes come from the caller. The path gives the format by its extension, the folder that
// other files are read from, and the name used in messages.
ModelFile ModelFile::parse(std::span<const std::uint8_t> bytes, const std::filesystem::path& path) {
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(keepEncoded, nullptr);
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path().lexically_normal();
    FilesInside inside{folder};
    // The loader keeps a pointer to inside, which therefore has to live until loading is done.
    loader.SetFsCallbacks({tinygltf::FileExists, tinygltf::ExpandFilePath, readInside, nullptr, &inside});
    tinygltf::Model model;
    std::string error, warning;
    // Only the extension .glb selects the binary form; a file with another one is read as JSON
    // text.
    const bool binary = path.extension() == ".glb";
    // The library takes the size as an unsigned int, and a larger one would be cut short by the
    // cast below.
    if (bytes.size() > std::numeric_limits<unsigned>::max()) fail(path, "is too large");
    const auto size = static_cast<unsigned>(bytes.size());
    const bool ok =
        binary ? loader.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(), size, folder.string())
               : loader.LoadASCIIFromString(&model, &error, &warning, reinterpret_cast<const char*>(bytes.data()), size,
                                            folder.string());
    // The library only warns about some files it could not read: this one is ours to refuse.
    if (!inside.refused.empty()) {
        // Shown relative to the model: with the folder /m/a, a request for /m/a/../x.bin is
        // reported as ../x.bin.
        fail(path, "names " + std::filesystem::path(inside.refused).lexically_relative(folder).string() +
                       ", outside the model's folder");
    }
    if (!ok) {
        std::string problem = firstLine(error);
        // The library names the file itself; keep one name, ours, at the front.
        if (const auto at = problem.find(path.string()); at != std::string::npos) {
            problem.replace(at, path.string().size(), path.filename().string());
        }
        fail(path, problem);
    }

    ModelFile file;
    // Shared by all materials of this file, so a picture used by several is decoded once.
    std::map<int, std::shared_ptr<Texture>> pictures;
    for (const tinygltf::Material& m : model.materials) {
        ModelMaterial material;
        material.name = m.name;
        const auto& factor = m.pbrMetallicRoughness.baseColorFactor;
        if (factor.size() == 4) material.baseColor = glm::vec4(factor[0], factor[1], factor[2], factor[3]);
        if (m.pbrMetallicRoughness.baseColorTexture.index >= 0) {
            material.baseColorTexture =
                readPicture(model, m.pbrMetallicRoughness.baseColorTexture.index, pictures, path);
        }
        // Of glTF's alpha modes only BLEND counts as transparent; MASK is treated like OPAQUE.
        material.transparent = m.alphaMode == "BLEND";
        file.materials.push_back(std::move(material));
    }

    const AccessorReader read(model, path);
    // Kept in the file's order, so that a node's mesh number can index it. Meshes that no node
    // uses are read and checked as well.
    std::vector<std::vector<ModelNode::Part>> meshes;
    for (const tinygltf::Mesh& m : model.meshes) {
        std::vector<ModelNode::Part> parts;
        for (const tinygltf::Primitive& primitive : m.primitives) {
            // The size is cast to int so that -1, a primitive without a material, passes and is
            // kept in the part as -1.
            if (primitive.material >= static_cast<int>(file.materials.size()))
                fail(path, "a mesh names a missing material");
            parts.push_back({std::make_shared<Mesh>(readPrimitive(primitive, read, path)), primitive.material});
        }
        meshes.push_back(std::move(parts));
    }

    // The nodes of the scene, parents first; a node reached twice would make a loop.
    std::vector<int> roots;
    // A file without scenes leaves roots empty and ends at the check for nodes below.
    if (!model.scenes.empty()) {
        const int scene = model.defaultScene >= 0 ? model.defaultScene : 0;
        if (static_cast<std::size_t>(scene) >= model.scenes.size()) fail(path, "the default scene is missing");
        roots = model.scenes[static_cast<std::size_t>(scene)].nodes;
    }
    std::vector<bool> seen(model.nodes.size(), false);
    std::vector<std::pair<int, int>> pending; // node, parent in file.nodes
    // The stack hands out the last entry first, so roots and children are pushed in reverse to
    // come out in file order. With roots 0 and 3, and nodes 1 and 2 under 0, the order is 0, 1, 2,
    // 3 with parents -1, 0, 0, -1. A parent thus stands before its children in file.nodes.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) pending.emplace_back(*it, -1);
    while (!pending.empty()) {
        // Copied out, because pop_back destroys the entry.
        const auto [index, parent] = pending.back();
        pending.pop_back();
        if (index < 0 || static_cast<std::size_t>(index) >= model.nodes.size()) fail(path, "a node is missing");
        // Also refuses a node shared by two parents, as each node has a single parent. Since no
        // node is handled twice, the loop is sure to end.
        if (seen[static_cast<std::size_t>(index)]) fail(path, "a node is reached twice");
        seen[static_cast<std::size_t>(index)] = true;
        const tinygltf::Node& n = model.nodes[static_cast<std::size_t>(index)];
        ModelNode node;
        node.name = n.name;
        node.parent = parent;
        // ModelNode holds translation, rotation and scale apart, and a matrix is not split into
        // them.
        if (!n.matrix.empty())
            fail(path, "node " + n.name + " has a matrix rather than a translation, rotation and scale");
        // The library leaves these lists empty where the file gives none, and the node then keeps
        // its defaults.
        if (n.translation.size() == 3)
            node.translation = glm::vec3(n.translation[0], n.translation[1], n.translation[2]);
        if (n.rotation.size() == 4) {
            // glTF stores x, y, z, w, while glm's constructor takes w first: a quarter turn about
            // y, stored as 0, 0.707, 0, 0.707, becomes quat(0.707, 0, 0.707, 0).
            node.rotation = glm::quat(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                                      static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2]));
        }
        if (n.scale.size() == 3) node.scale = glm::vec3(n.scale[0], n.scale[1], n.scale[2]);
        if (n.mesh >= 0) {
            if (static_cast<std::size_t>(n.mesh) >= meshes.size())
                fail(path, "node " + n.name + " names a missing mesh");
            // Copies the list of parts but not the geometry: nodes naming the same mesh share its
            // Mesh objects, so an edit through one shows in all of them.
            node.parts = meshes[static_cast<std::size_t>(n.mesh)];
        }
        // The node's place in file.nodes, which can differ from its number in the model; children
        // must record this one as their parent.
        const int self = static_cast<int>(file.nodes.size());
        file.nodes.push_back(std::move(node));
        for (auto child = n.children.rbegin(); child != n.children.rend(); ++child) pending.emplace_back(*child, self);
    }
    if (file.nodes.empty()) fail(path, "there is no node to show");
    return file;
}

// Names may repeat, and the first in parent-before-child order wins. The pointer leads into nodes,
// so it must not outlive this ModelFile or a change to that list; null means no such name.
const ModelNode* ModelFile::find(std::string_view name) const {
    for (const ModelNode& node : nodes) {
        if (node.name == name) return &node;
    }
    return nullptr;
}

// Nodes without parts, which only group others, are passed over. The mesh comes in its own space,
// without its node's transform or material; null means that no node has one.
std::shared_ptr<Mesh> ModelFile::firstMesh() const {
    for (const ModelNode& node : nodes) {
        if (!node.parts.empty()) return node.parts.front().mesh;
    }
    return nullptr;
}

} // namespace engine
