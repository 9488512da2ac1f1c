// A model file is read into named nodes, meshes and materials with their pictures; a file that is
// cut short, names a missing picture or breaks its own buffers is refused with one line naming it.
#include "engine/render/ModelFile.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// One triangle on a joint under a bare root, with a textured, tinted material.
constexpr const char* kModel = R"({
  "asset": {"version": "2.0"},
  "scene": 0,
  "scenes": [{"nodes": [0]}],
  "nodes": [
    {"name": "Root", "children": [1]},
    {"name": "Arm", "mesh": 0, "translation": [0, 0.5, 0], "rotation": [0, 0.7071068, 0, 0.7071068]}
  ],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
  "materials": [{"name": "Skin", "pbrMetallicRoughness": {
    "baseColorFactor": [1, 0.5, 0.25, 1], "baseColorTexture": {"index": 0}}}],
  "textures": [{"source": 0}],
  "images": [{"uri": "skin.png"}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
    {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}
  ],
  "bufferViews": [
    {"buffer": 0, "byteOffset": 0, "byteLength": 36},
    {"buffer": 0, "byteOffset": 36, "byteLength": 6}
  ],
  "buffers": [{"uri": "model.bin", "byteLength": 44}]
})";

// The 44 bytes the model declares: three positions of 12 bytes fill bytes 0 to 35, and the indices
// start at 36. Four indices are written, but the index view covers only 6 bytes, so the fourth is
// not part of the triangle.
std::string binary() {
    const float positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const std::uint16_t indices[] = {0, 1, 2, 0};
    std::string bytes(44, '\0');
    std::memcpy(bytes.data(), positions, 36);
    std::memcpy(bytes.data() + 36, indices, 8);
    return bytes;
}

// Replaces whatever the file held. The temporary stream closes at the end of the statement, so the
// bytes are on disk before a load follows. Binary mode keeps them as given.
void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Changes the first match only. `from` must occur in the text: otherwise find gives npos and
// replace throws, so a case that no longer fits kModel fails instead of testing an unchanged file.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

// Keeps a sound model, its buffer and its picture in a temporary folder named after the process,
// so test processes running side by side do not overwrite each other's files.
class ModelFileTest : public ::testing::Test {
protected:
    // Also called by hand between faults, so it must work on a folder that already exists: it
    // writes the three files anew and leaves anything else there alone.
    void SetUp() override {
        folder = fs::temp_directory_path() / ("lanerunner-model-" + std::to_string(getpid()));
        fs::create_directories(folder);
        write(folder / "model.gltf", kModel);
        write(folder / "model.bin", binary());
        // Two by two pixels of four bytes make 16, each 200, the value the reading test looks for
        // in the texture.
        engine::writePng(folder / "skin.png", 2, 2, std::vector<std::uint8_t>(16, 200));
    }
    void TearDown() override { fs::remove_all(folder); }

    // The one line a refused file gives.
    std::string refusal() {
        // Only ModelFileError counts as a refusal; an exception of another type escapes and fails
        // the test.
        try {
            engine::ModelFile::load(folder / "model.gltf");
        } catch (const engine::ModelFileError& e) {
            return e.what();
        }
        // Does not begin with the model's path, so a faulty file that loads after all fails the
        // prefix check.
        return "(read without complaint)";
    }

    fs::path folder;
};

TEST_F(ModelFileTest, ReadsNodesMeshesAndMaterials) {
    const engine::ModelFile model = engine::ModelFile::load(folder / "model.gltf");
    ASSERT_EQ(model.nodes.size(), 2u);
    EXPECT_EQ(model.nodes[0].name, "Root");
    EXPECT_EQ(model.nodes[0].parent, -1);
    EXPECT_TRUE(model.nodes[0].parts.empty()) << "a bare joint";
    const engine::ModelNode* arm = model.find("Arm");
    ASSERT_NE(arm, nullptr);
    // Parents are indices into model.nodes: 0 is Root, and -1 above means no parent.
    EXPECT_EQ(arm->parent, 0);
    EXPECT_EQ(arm->translation, glm::vec3(0, 0.5f, 0));
    // The file stores x, y, z, w, so w is 0.7071, the cosine of half the angle: 45 degrees,
    // doubled to 90, about y. Read with w first it would be a half turn about another axis.
    EXPECT_NEAR(glm::degrees(glm::angle(arm->rotation)), 90.0f, 0.01f);
    EXPECT_NEAR(glm::axis(arm->rotation).y, 1.0f, 1e-4f);

    ASSERT_EQ(arm->parts.size(), 1u);
    const engine::Mesh& mesh = *arm->parts[0].mesh;
    EXPECT_EQ(mesh.triangleCount(), 1u);
    EXPECT_EQ(mesh.vertices[1].position, glm::vec3(1, 0, 0));
    EXPECT_EQ(mesh.vertices[1].color, glm::vec4(1)) << "no vertex colours read as white";
    // Root has no parts, so the first mesh is the arm's, and it is the same shared object rather
    // than an equal copy.
    EXPECT_EQ(model.firstMesh(), arm->parts[0].mesh);

    ASSERT_EQ(model.materials.size(), 1u);
    const engine::ModelMaterial& skin = model.materials[static_cast<std::size_t>(arm->parts[0].material)];
    EXPECT_EQ(skin.baseColor, glm::vec4(1, 0.5f, 0.25f, 1));
    ASSERT_NE(skin.baseColorTexture, nullptr);
    EXPECT_EQ(skin.baseColorTexture->width(), 2);
    EXPECT_EQ(skin.baseColorTexture->pixels()[0], 200);
    EXPECT_FALSE(skin.transparent);
}

TEST_F(ModelFileTest, AFaultyFileIsOneLineNamingIt) {
    const std::string text = kModel;
    const struct {
        const char* fault;
        std::function<void(const fs::path&)> make;
        const char* says;
    } cases[] = {
        {"the text cut short", [&](const fs::path& f) { write(f / "model.gltf", text.substr(0, text.size() / 2)); },
         ""},
        {"the buffer cut short", [](const fs::path& f) { write(f / "model.bin", binary().substr(0, 20)); },
         "model.bin"},
        {"a missing picture", [](const fs::path& f) { fs::remove(f / "skin.png"); }, "skin.png is missing"},
        {"a picture that is no PNG", [](const fs::path& f) { write(f / "skin.png", "not a picture"); }, "skin.png"},
        {"an index past the vertices",
         [](const fs::path& f) {
             std::string bytes = binary();
             // Byte 40 is 36 + 2 * 2, the low byte of the third index. It turns 2 into 9, while
             // the vertices end at 2.
             bytes[40] = 9;
             write(f / "model.bin", bytes);
         },
         "indices"},
        {"an accessor past its view",
         [&](const fs::path& f) {
             // Thirty indices of 2 bytes need 60 bytes, and the view has 6.
             write(f / "model.gltf",
                   replaced(text, R"("count": 3, "type": "SCALAR")", R"("count": 30, "type": "SCALAR")"));
         },
         "past the end"},
        // Counts no buffer could hold are refused before anything is made for them, however they
        // overflow once multiplied by their element's size.
        {"four hundred million positions in a view of 36 bytes",
         [&](const fs::path& f) {
             // The product is 4.8 billion bytes, more than 32 bits can hold.
             write(f / "model.gltf",
                   replaced(text, R"("count": 3, "type": "VEC3")", R"("count": 400000000, "type": "VEC3")"));
         },
         "positions run past the end of their buffer: 400000000 of 12 bytes in a view of 36"},
        {"2^62 positions",
         [&](const fs::path& f) {
             // 2^62 * 12 is 3 * 2^64, which wraps to 0 in 64 bits, so comparing the bare product
             // with the view's 36 bytes would let it through.
             write(f / "model.gltf",
                   replaced(text, R"("count": 3, "type": "VEC3")", R"("count": 4611686018427387904, "type": "VEC3")"));
         },
         "positions run past the end"},
        {"2^32 + 1 indices",
         [&](const fs::path& f) {
             // The component type becomes a 4-byte one too. Cut to 32 bits the count would be 1,
             // whose 4 bytes fit the view of 6.
             write(f / "model.gltf", replaced(text, R"("componentType": 5123, "count": 3)",
                                              R"("componentType": 5125, "count": 4294967297)"));
         },
         "indices run past the end"},
        {"an accessor offset at the top of the address range",
         [&](const fs::path& f) {
             // The offset is 2^64 - 2. Adding the 6 bytes of the indices wraps to 4, which looks
             // as if it lay inside the view.
             write(f / "model.gltf", replaced(text, R"({"bufferView": 1, )",
                                              R"({"bufferView": 1, "byteOffset": 18446744073709551614, )"));
         },
         "indices run past the end"},
        {"a mesh without positions",
         [&](const fs::path& f) { write(f / "model.gltf", replaced(text, R"("POSITION": 0)", R"("NORMAL": 0)")); },
         "no positions"},
        {"a picture outside the model's folder",
         [&](const fs::path& f) {
             // A real, readable picture, so that its place is the only reason to refuse it.
             engine::writePng(f.parent_path() / "outside.png", 2, 2, std::vector<std::uint8_t>(16, 200));
             write(f / "model.gltf", replaced(text, R"("uri": "skin.png")", R"("uri": "../outside.png")"));
         },
         "outside the model's folder"},
        {"no file at all", [](const fs::path& f) { fs::remove(f / "model.gltf"); }, ""},
    };
    for (const auto& c : cases) {
        // Undoes the previous case's damage, so each refusal comes from one fault alone.
        SetUp();
        c.make(folder);
        const std::string line = refusal();
        // The line must open with the model's own path even when the fault lies in the buffer or
        // the picture.
        EXPECT_TRUE(line.starts_with((folder / "model.gltf").string() + ": ")) << c.fault << ": " << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << c.fault << ": " << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << c.fault << ": " << line;
    }
}

} // namespace
