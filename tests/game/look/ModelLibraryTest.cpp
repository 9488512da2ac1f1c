// The committed models and pictures: every one the game asks for is there and usable, each pickup
// picture shows its own fitted model, and a missing or broken file stops the load with one line
// naming it. The sheet of all pickup pictures is kept beside the test binary, for a person to look at.
#include "game/look/ModelLibrary.h"

#include "engine/anim/ClipFile.h"
#include "engine/core/World.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/PickupKinds.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace game {
namespace {

namespace fs = std::filesystem;

fs::path modelsFolder() { return fs::path(LANERUNNER_CONTENT_DIR) / "models"; }

// Loaded on the first call and shared by the tests after it, which only read it. If the load
// throws, the test that asked fails and the next call tries again.
const ModelLibrary& library() {
    static const ModelLibrary loaded = ModelLibrary::load(modelsFolder());
    return loaded;
}

// The share of pixels that are mostly opaque. Pixels are four bytes each with alpha last, hence
// the start at 3 and the step of 4. Of the 16384 pixels of a 128 by 128 picture, the lower limit
// of 0.12 used below asks for about 1967.
float coverage(const engine::Texture& t) {
    int opaque = 0;
    for (std::size_t i = 3; i < t.pixels().size(); i += 4) opaque += t.pixels()[i] > 128 ? 1 : 0;
    return static_cast<float>(opaque) / static_cast<float>(t.width() * t.height());
}

// The pictures side by side, eight to a row, over a mid grey.
void keepSheet(const std::vector<std::shared_ptr<engine::Texture>>& icons) {
    constexpr int kColumns = 8, kCell = 128;
    // Rounds up: 8 pictures give 15 / 8 = 1 row, 9 give 16 / 8 = 2.
    const int rows = static_cast<int>((icons.size() + kColumns - 1) / kColumns);
    const int width = kColumns * kCell, height = rows * kCell;
    std::vector<std::uint8_t> sheet(static_cast<std::size_t>(width * height * 4), 0);
    for (std::size_t n = 0; n < icons.size(); ++n) {
        // Picture 9, counted from 0, falls in column 1 of row 1, so its corner is at 128, 128.
        const int ox = static_cast<int>(n % kColumns) * kCell, oy = static_cast<int>(n / kColumns) * kCell;
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                // Steps through the picture with the cell's width as its row length, so a picture
                // has to be exactly 128 by 128 with four bytes a pixel.
                const std::uint8_t* p = &icons[n]->pixels()[static_cast<std::size_t>((y * kCell + x) * 4)];
                std::uint8_t* q = &sheet[static_cast<std::size_t>(((oy + y) * width + ox + x) * 4)];
                // Mixes the picture over grey 120 by its alpha: alpha 0 gives 120, alpha 255 the
                // picture's own value, and a value of 200 at alpha 128 gives (25600 + 15240) / 255
                // = 160. The sum is done in int, so it does not overflow a byte before the
                // division.
                for (int k = 0; k < 3; ++k) q[k] = static_cast<std::uint8_t>((p[k] * p[3] + 120 * (255 - p[3])) / 255);
                q[3] = 255;
            }
        }
    }
    engine::writePng(fs::current_path() / "pickup_icons.png", width, height, sheet);
}

TEST(ModelLibrary, EveryPickupHasAModelAndAPictureOfItsOwn) {
    std::vector<std::shared_ptr<engine::Texture>> icons;
    for (const PickupKind& row : PickupKinds::kAll) {
        const std::string_view kind = row.tag;
        const auto& mesh = library().model(row.model).mesh();
        ASSERT_TRUE(mesh) << kind;
        EXPECT_GT(mesh->triangleCount(), 10u) << kind;
        auto icon = library().icon(kind);
        ASSERT_TRUE(icon) << kind;
        EXPECT_EQ(icon->width(), 128);
        EXPECT_EQ(icon->height(), 128);
        const float covered = coverage(*icon);
        EXPECT_GT(covered, 0.12f) << kind << " is too small or missing";
        EXPECT_LT(covered, 0.8f) << kind << " overflows its picture";
        // Compares the picture with each one before it, so every pair is checked once. Index i
        // also names the kind, because one picture is added per row in the table's order and a
        // missing one stops the test.
        for (std::size_t i = 0; i < icons.size(); ++i) {
            EXPECT_NE(icon->pixels(), icons[i]->pixels()) << kind << " looks like " << PickupKinds::kAll[i].tag;
        }
        icons.push_back(icon);
    }
    // A tag without a picture gives null rather than an exception.
    EXPECT_EQ(library().icon("Obstracles"), nullptr);
    keepSheet(icons);
}

// Coins and every pickup of many triangles have a far look: far fewer triangles, the same size and
// place, no colour the pickup does not have; the renderer drawn for one switches to it from
// kPickupFarFrom on.
TEST(ModelLibrary, PickupsFarOffAreDrawnWithFewerTrianglesOfTheSameSizeAndColours) {
    // The distinct vertex colours, compared exactly: a colour that is only blended from its
    // neighbours counts as a new one.
    auto colours = [](const engine::Mesh& mesh) {
        std::vector<glm::vec4> seen;
        for (const auto& v : mesh.vertices) {
            if (std::find(seen.begin(), seen.end(), v.color) == seen.end()) seen.push_back(v.color);
        }
        return seen;
    };
    int withFarLooks = 0;
    for (const PickupKind& kind : PickupKinds::kAll) {
        const ModelLibrary::Model& model = library().model(kind.model);
        const std::size_t triangles = model.mesh()->triangleCount();
        // Having no far look is allowed below 400 triangles; from 400 on it is a failure.
        if (!model.farMesh()) {
            EXPECT_LT(triangles, 400u) << kind.tag << ": a pickup of many triangles has a far look";
            continue;
        }
        ++withFarLooks;
        const engine::Mesh& far = *model.farMesh();
        // At least a quarter fewer, in whole numbers: for 401 triangles the limit is 1203 / 4 =
        // 300.
        EXPECT_LE(far.triangleCount(), triangles * 3 / 4) << kind.tag;
        EXPECT_LT(glm::distance(far.bounds().center, model.mesh()->bounds().center), 0.05f) << kind.tag;
        EXPECT_NEAR(far.bounds().radius, model.mesh()->bounds().radius, 0.05f) << kind.tag;
        const auto near = colours(*model.mesh());
        // Checked one way only: the far look may drop a colour of the near one but not bring in
        // another.
        for (const glm::vec4& c : colours(far))
            EXPECT_NE(std::find(near.begin(), near.end(), c), near.end()) << kind.tag;

        engine::World world;
        engine::SceneObject& object = world.createObject(std::string(kind.tag));
        const engine::MeshRenderer& drawn = library().draw(object, kind.model);
        // The same mesh object, not an equal copy, so the renderer shares what the library holds.
        EXPECT_EQ(drawn.farMesh, model.farMesh()) << kind.tag;
        EXPECT_FLOAT_EQ(drawn.farFrom, kPickupFarFrom) << kind.tag;
    }
    EXPECT_TRUE(library().model("pickups/Coin").farMesh());
    // Keeps the loop from passing with hardly any far looks made, which small pickups alone would
    // allow.
    EXPECT_GT(withFarLooks, 10);
}

// The clips move the runner's parts by name; the skin paints them through texture coordinates.
TEST(ModelLibrary, TheRunnerIsATreeOfNamedPartsPaintedByItsSkin) {
    engine::World world;
    engine::SceneObject& holder = world.createObject("Holder");
    engine::SceneObject& model = library().place(world, "runner", &holder);
    EXPECT_EQ(model.name(), "Model");
    // Each pair is a part and the parent it must hang from. A sample of the joints on both sides
    // is enough to show a chain that is broken or attached in the wrong place.
    const std::pair<const char*, const char*> joints[] = {
        {"Hips", "Model"},
        {"Torso", "Hips"},
        {"Head", "Torso"},
        {"LeftUpperArm", "Torso"},
        {"LeftLowerArm", "LeftUpperArm"},
        {"RightHand", "RightLowerArm"},
        {"LeftUpperLeg", "Hips"},
        {"RightFoot", "RightLowerLeg"},
    };
    // The checks go from the part to its parent, renderer and texture, and each assertion guards
    // the pointer that a later line follows.
    for (const auto& [part, parent] : joints) {
        engine::SceneObject* found = model.findDescendant(part);
        ASSERT_NE(found, nullptr) << part;
        ASSERT_NE(found->parent(), nullptr) << part;
        EXPECT_EQ(found->parent()->name(), parent) << part;
        auto* renderer = found->getComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr) << part;
        ASSERT_NE(renderer->material->mainTexture(), nullptr) << part << " is not painted";
        for (const auto& v : renderer->mesh->vertices) {
            // Strictly inside 0 to 1, so a coordinate on the very edge of the skin fails as well.
            ASSERT_TRUE(v.uv.x > 0 && v.uv.x < 1 && v.uv.y > 0 && v.uv.y < 1) << part << " reaches off the skin";
        }
    }
    EXPECT_EQ(model.findDescendant("Hips")->transform().localPosition(), glm::vec3(0, 0.7f, 0));
    ASSERT_NE(library().skin("skins/runner"), nullptr);
    EXPECT_EQ(library().skin("skins/runner")->mainTexture()->width(), 256);
    // An unknown skin gives null, just as an unknown picture does.
    EXPECT_EQ(library().skin("skins/nobody"), nullptr);
}

// A clip moving a part the model lacks would leave that part still without a word: every part the
// clip files name is a node of the model that wears them (the beast's "Beast" is the hazard's own
// object that carries the model).
TEST(ModelLibrary, EveryPartTheClipsMoveIsInItsModel) {
    // Clips and model can go by different names: the mammoth rig's clips play on the beast model.
    // The last field lists parts that are not nodes of the model file and are passed over.
    const struct {
        const char* rig;
        const char* model;
        std::vector<std::string> madeByCode;
    } rigs[] = {{"runner", "runner", {}}, {"zombie", "zombie", {}}, {"mammoth", "beast", {"Beast"}}};
    for (const auto& r : rigs) {
        const auto clips =
            engine::ClipFile::load(fs::path(LANERUNNER_CONTENT_DIR) / "rigs" / (std::string(r.rig) + ".json"));
        const engine::ModelFile& model = library().model(r.model).file;
        for (const auto& clip : clips) {
            for (const auto& track : clip->tracks()) {
                if (std::find(r.madeByCode.begin(), r.madeByCode.end(), track.part) != r.madeByCode.end()) continue;
                // An expectation rather than an assertion, so one run names each missing part with
                // its clip.
                EXPECT_NE(model.find(track.part), nullptr)
                    << r.rig << " clip " << clip->name() << " moves " << track.part;
            }
        }
    }
}

// Gives each test a full copy of the models folder to damage, so the committed files stay whole.
class ModelLibraryFaults : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        // Removing the folder first clears what a run that broke off under the same id may have
        // left.
        folder = fs::temp_directory_path() / ("lanerunner-models-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::copy(modelsFolder(), folder, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(ModelLibraryFaults, AMissingOrBrokenFileIsOneLineNamingIt) {
    const struct {
        const char* fault;
        const char* file;
        std::function<void(const fs::path&)> make;
        const char* says;
    } cases[] = {
        {"a model gone", "zombie.glb", [](const fs::path& f) { fs::remove(f); }, "no such model file"},
        {"a model cut short", "pickups/Egg.glb", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); },
         ""},
        {"a picture gone", "icons/Sword.png", [](const fs::path& f) { fs::remove(f); }, "no such picture"},
        {"a picture that is none", "icons/bar-Star.png", [](const fs::path& f) { std::ofstream(f) << "not a picture"; },
         "not a PNG"},
        {"the runner's skin gone", "skins/runner.png", [](const fs::path& f) { fs::remove(f); }, "missing"},
        {"a character's skin gone", "skins/character-7.png", [](const fs::path& f) { fs::remove(f); },
         "no such picture"},
    };
    // The skins the characters wear, as the game hands them to the library.
    const std::vector<std::string> skins = testing_support::gameContent().characters.skinPictures();
    // Each case damages a single file and expects the load to stop with a message that names it.
    for (const auto& c : cases) {
        // Called by hand for a fresh copy in each case; otherwise the first case's missing
        // zombie.glb would still be missing in the later ones and could be the file reported.
        SetUp();
        c.make(folder / c.file);
        // Stays in place if load does not throw. It holds none of the file names, so a fault that
        // goes unnoticed fails the first check and prints this text.
        std::string line = "(loaded without complaint)";
        try {
            ModelLibrary::load(folder, {}, skins);
        } catch (const engine::ModelFileError& e) {
            line = e.what();
        }
        EXPECT_NE(line.find(c.file), std::string::npos) << c.fault << ": " << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << c.fault << ": " << line;
        // The message must fit on one line, so a line break anywhere in it fails.
        EXPECT_EQ(line.find('\n'), std::string::npos) << c.fault << ": " << line;
    }
}

} // namespace
} // namespace game
