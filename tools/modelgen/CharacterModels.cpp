#include "CharacterModels.h"

#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Primitives.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace modelgen {

namespace {

using glm::vec3;
using glm::vec4;

// --- the runner ---

// The cells of the runner's skin, four to a row; what each box of the runner shows.
enum class Cell { Face, Skin, Hair, Cap, Shirt, Trousers, Shoes };
constexpr int kCellsPerRow = 4;
constexpr int kCellSize = kSkinSize / kCellsPerRow;

constexpr vec4 kEyes{0.12f, 0.12f, 0.16f, 1}, kMouth{0.62f, 0.32f, 0.3f, 1}, kBlade{0.85f, 0.88f, 0.92f, 1},
    kHilt{0.95f, 0.72f, 0.2f, 1};

vec4 cellColour(const SkinColours& c, Cell cell) {
    switch (cell) {
    case Cell::Face:
    case Cell::Skin: return c.skin;
    case Cell::Hair: return c.hair;
    case Cell::Cap: return c.cap;
    case Cell::Shirt: return c.shirt;
    case Cell::Trousers: return c.trousers;
    case Cell::Shoes: return c.shoes;
    }
    return vec4(1);
}

struct Block {
    vec3 centre; // in the part's own space: the joint is the origin
    vec3 size;
    Cell cell;
    bool face = false; // the front (+z) shows the face cell, the other sides the skin
};

struct RigPart {
    const char* name;
    const char* parent;
    vec3 joint; // rest position in the parent
    std::vector<Block> blocks;
};

// The joints sit where a person bends: the hips' pivot 0.7 above the feet, the shoulders and neck on
// the torso, knees and elbows half-way down the limbs. Clips key the same numbers.
std::vector<RigPart> runnerParts() {
    std::vector<RigPart> parts = {
        {"Hips", "Model", {0, 0.70f, 0}, {{{0, 0, 0}, {0.40f, 0.16f, 0.24f}, Cell::Trousers}}},
        {"Torso", "Hips", {0, 0.08f, 0}, {{{0, 0.23f, 0}, {0.50f, 0.46f, 0.28f}, Cell::Shirt}}},
        {"Head",
         "Torso",
         {0, 0.48f, 0},
         {{{0, 0.21f, 0}, {0.40f, 0.38f, 0.36f}, Cell::Skin, true},
          {{0, 0.40f, -0.02f}, {0.42f, 0.08f, 0.38f}, Cell::Hair},
          // The back of the head, seen in a run; the cap is an accessory (runner/cap, runner/kruk).
          {{0, 0.27f, -0.17f}, {0.42f, 0.22f, 0.06f}, Cell::Hair}}},
    };
    struct LimbNames {
        const char *upperArm, *lowerArm, *hand, *upperLeg, *lowerLeg, *foot;
    };
    const LimbNames left{"LeftUpperArm", "LeftLowerArm", "LeftHand", "LeftUpperLeg", "LeftLowerLeg", "LeftFoot"};
    const LimbNames right{"RightUpperArm", "RightLowerArm", "RightHand", "RightUpperLeg", "RightLowerLeg", "RightFoot"};
    // The character's left is -x (it faces +z).
    for (const auto& [n, side] : {std::pair{left, -1.0f}, std::pair{right, 1.0f}}) {
        parts.push_back(
            {n.upperArm, "Torso", {0.32f * side, 0.42f, 0}, {{{0, -0.13f, 0}, {0.14f, 0.28f, 0.16f}, Cell::Shirt}}});
        parts.push_back(
            {n.lowerArm, n.upperArm, {0, -0.27f, 0}, {{{0, -0.12f, 0}, {0.12f, 0.24f, 0.14f}, Cell::Skin}}});
        parts.push_back(
            {n.hand, n.lowerArm, {0, -0.24f, 0}, {{{0, -0.05f, 0.01f}, {0.14f, 0.12f, 0.15f}, Cell::Skin}}});
        parts.push_back(
            {n.upperLeg, "Hips", {0.12f * side, -0.04f, 0}, {{{0, -0.16f, 0}, {0.19f, 0.34f, 0.21f}, Cell::Trousers}}});
        parts.push_back(
            {n.lowerLeg, n.upperLeg, {0, -0.32f, 0}, {{{0, -0.14f, 0}, {0.17f, 0.30f, 0.19f}, Cell::Trousers}}});
        parts.push_back(
            {n.foot, n.lowerLeg, {0, -0.28f, 0}, {{{0, -0.03f, 0.05f}, {0.19f, 0.1f, 0.32f}, Cell::Shoes}}});
    }
    return parts;
}

// Texture coordinates of a cell, kept a texel inside it so filtering never reaches the next one.
glm::vec2 inCell(Cell cell, glm::vec2 uv) {
    const int index = static_cast<int>(cell);
    const glm::vec2 origin(static_cast<float>(index % kCellsPerRow * kCellSize),
                           static_cast<float>(index / kCellsPerRow * kCellSize));
    const float inset = 1.0f, span = static_cast<float>(kCellSize) - 2 * inset;
    return (origin + glm::vec2(inset) + uv * span) / static_cast<float>(kSkinSize);
}

engine::Mesh skinnedBox(const Block& b) {
    engine::Mesh box = engine::primitives::box(b.size);
    for (std::size_t i = 0; i < box.vertices.size(); ++i) {
        engine::MeshVertex& v = box.vertices[i];
        const bool front = b.face && v.normal.z > 0.5f;
        // The face is painted as seen from in front, where the runner's left (-x) is on the right.
        v.uv = front ? inCell(Cell::Face, {1 - v.uv.x, v.uv.y}) : inCell(b.cell, v.uv);
        v.position += b.centre;
    }
    return box;
}

// --- painting the skin ---

void fillCell(std::vector<std::uint8_t>& rgba, Cell cell, const auto& shade) {
    const int index = static_cast<int>(cell);
    const int ox = index % kCellsPerRow * kCellSize, oy = index / kCellsPerRow * kCellSize;
    for (int y = 0; y < kCellSize; ++y) {
        for (int x = 0; x < kCellSize; ++x) {
            const vec4 c = glm::clamp(shade(x, y), vec4(0), vec4(1));
            const auto at = static_cast<std::size_t>(((oy + y) * kSkinSize + ox + x) * 4);
            for (int k = 0; k < 4; ++k)
                rgba[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(std::lround(255 * c[k]));
        }
    }
}

// A cloth or skin surface: its colour, a touch darker towards the edges of each face so that the
// blocks read apart where two of one colour meet.
vec4 surface(vec4 colour, int x, int y) {
    const int edge = std::min({x, y, kCellSize - 1 - x, kCellSize - 1 - y});
    const float darker = edge < 3 ? 0.88f : 1.0f;
    return vec4(vec3(colour) * darker, 1);
}

bool inBox(int x, int y, float cx, float cy, float w, float h) {
    const float px = (static_cast<float>(x) + 0.5f) / kCellSize, py = (static_cast<float>(y) + 0.5f) / kCellSize;
    return std::abs(px - cx) <= w / 2 && std::abs(py - cy) <= h / 2;
}

} // namespace

OutModel runnerModel() {
    OutModel model;
    model.materials.push_back({"RunnerSkin", vec4(1), "skins/runner.png", false});
    model.nodes.push_back({"Model", -1, vec3(0), glm::quat(1, 0, 0, 0), vec3(1), nullptr, -1});
    std::map<std::string, int> index{{"Model", 0}};
    for (const RigPart& part : runnerParts()) {
        engine::MeshBuilder builder;
        for (const Block& b : part.blocks) builder.add(skinnedBox(b));
        index[part.name] = static_cast<int>(model.nodes.size());
        model.nodes.push_back(
            {part.name, index.at(part.parent), part.joint, glm::quat(1, 0, 0, 0), vec3(1), builder.buildShared(), 0});
    }
    return model;
}

std::vector<std::uint8_t> runnerSkin(const SkinColours& colours) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSkinSize * kSkinSize * 4), 0);
    for (Cell cell : {Cell::Skin, Cell::Hair, Cell::Cap, Cell::Shirt, Cell::Trousers, Cell::Shoes}) {
        fillCell(rgba, cell, [&colours, cell](int x, int y) { return surface(cellColour(colours, cell), x, y); });
    }
    // The face: the head's front is 0.40 wide and 0.38 high, the eyes 0.07 square with their centres
    // 0.09 either side of the middle and 0.15 below the top; a small mouth under them.
    fillCell(rgba, Cell::Face, [&colours](int x, int y) {
        if (inBox(x, y, 0.5f - 0.225f, 0.395f, 0.175f, 0.185f) || inBox(x, y, 0.5f + 0.225f, 0.395f, 0.175f, 0.185f))
            return kEyes;
        if (inBox(x, y, 0.5f, 0.7f, 0.22f, 0.05f)) return kMouth;
        return surface(colours.skin, x, y);
    });
    return rgba;
}

std::vector<std::pair<std::string, OutModel>> runnerAccessories() {
    auto skinned = [](const char* name, const std::vector<Block>& blocks) {
        engine::MeshBuilder builder;
        for (const Block& b : blocks) builder.add(skinnedBox(b));
        OutModel model = OutModel::single(name, builder.buildShared());
        // No picture of its own: a piece is worn with the skin of the character wearing it.
        model.materials = {{"RunnerSkin", vec4(1), "", false}};
        return model;
    };
    std::vector<std::pair<std::string, OutModel>> pieces;
    pieces.emplace_back("runner/cap", skinned("cap", {{{0, 0.45f, 0.0f}, {0.44f, 0.1f, 0.40f}, Cell::Cap}}));
    pieces.emplace_back("runner/kruk", skinned("kruk", {{{0, 0.42f, 0.26f}, {0.36f, 0.04f, 0.18f}, Cell::Cap}}));
    pieces.emplace_back("runner/spectate",
                        skinned("spectate", {{{-0.1f, 0.25f, 0.195f}, {0.14f, 0.11f, 0.02f}, Cell::Cap},
                                             {{0.1f, 0.25f, 0.195f}, {0.14f, 0.11f, 0.02f}, Cell::Cap},
                                             {{0, 0.27f, 0.195f}, {0.08f, 0.03f, 0.02f}, Cell::Cap},
                                             {{-0.205f, 0.26f, 0.09f}, {0.02f, 0.03f, 0.2f}, Cell::Cap},
                                             {{0.205f, 0.26f, 0.09f}, {0.02f, 0.03f, 0.2f}, Cell::Cap}}));
    pieces.emplace_back("runner/hair", skinned("hair", {{{0, 0.43f, -0.01f}, {0.46f, 0.1f, 0.42f}, Cell::Hair},
                                                        {{0, 0.13f, -0.2f}, {0.46f, 0.56f, 0.08f}, Cell::Hair},
                                                        {{-0.22f, 0.2f, -0.04f}, {0.05f, 0.42f, 0.3f}, Cell::Hair},
                                                        {{0.22f, 0.2f, -0.04f}, {0.05f, 0.42f, 0.3f}, Cell::Hair}}));
    // The sword of a hundred swords, in the right fist, its point raised forward at 45 degrees so it
    // reads from the front and from behind.
    engine::MeshBuilder sword;
    sword.add(engine::primitives::box(), {0, 0.24f, 0.32f}, {-45, 0, 0}, {0.07f, 0.03f, 0.7f}, kBlade);
    sword.add(engine::primitives::box(), {0, 0.0f, 0.08f}, {-45, 0, 0}, {0.26f, 0.06f, 0.05f}, kHilt);
    sword.add(engine::primitives::box(), {0, -0.06f, 0.02f}, {-45, 0, 0}, {0.05f, 0.05f, 0.14f}, kHilt);
    OutModel swordModel = OutModel::single("Sword", sword.buildShared());
    swordModel.materials = {{"Painted", vec4(1), "", false}};
    pieces.emplace_back("runner/sword", std::move(swordModel));
    return pieces;
}

// --- the zombie and the beast: coloured blocks on named pivots ---

namespace {

class Rig {
public:
    int pivot(const char* name, int parent, vec3 position, vec3 euler = vec3(0)) {
        model_.nodes.push_back({name, parent, position, engine::Transform::fromEuler(euler), vec3(1), nullptr, 0});
        builders_.emplace_back();
        return static_cast<int>(model_.nodes.size() - 1);
    }
    void box(int pivot, vec3 position, vec3 size, vec4 colour, float tiltDegrees = 0) {
        builders_[static_cast<std::size_t>(pivot)].add(engine::primitives::box(), position, {0, 0, tiltDegrees}, size,
                                                       colour);
    }
    OutModel done() {
        model_.materials = {{"Painted", vec4(1), "", false}};
        for (std::size_t i = 0; i < model_.nodes.size(); ++i) {
            engine::Mesh mesh = builders_[i].build();
            if (!mesh.vertices.empty()) model_.nodes[i].mesh = std::make_shared<engine::Mesh>(std::move(mesh));
        }
        return model_;
    }

private:
    OutModel model_;
    std::vector<engine::MeshBuilder> builders_;
};

constexpr vec4 kZSkin{0.42f, 0.68f, 0.3f, 1}, kZDarkSkin{0.33f, 0.55f, 0.24f, 1}, kZShirt{0.2f, 0.55f, 0.6f, 1},
    kZTrousers{0.34f, 0.25f, 0.52f, 1}, kZShoes{0.22f, 0.17f, 0.12f, 1}, kZEyes{0.85f, 0.08f, 0.05f, 1},
    kZMouth{0.15f, 0.04f, 0.04f, 1}, kZHair{0.1f, 0.13f, 0.08f, 1}, kZBlood{0.45f, 0.07f, 0.05f, 1};

// Legs hang from the hips: 0.67 down to the sole. The left one has lost its trouser below the knee.
void zombieLeg(Rig& r, int hips, const char* name, float x, bool torn) {
    const int leg = r.pivot(name, hips, {x, 0, 0});
    if (torn) {
        r.box(leg, {0, -0.18f, 0}, {0.22f, 0.36f, 0.24f}, kZTrousers);
        r.box(leg, {0.05f, -0.39f, 0.02f}, {0.1f, 0.08f, 0.2f}, kZTrousers); // a rag left hanging
        r.box(leg, {0, -0.45f, 0}, {0.17f, 0.16f, 0.18f}, kZSkin);
    } else {
        r.box(leg, {0, -0.26f, 0}, {0.22f, 0.52f, 0.24f}, kZTrousers);
        r.box(leg, {0, -0.3f, 0.125f}, {0.1f, 0.1f, 0.01f}, kZSkin); // a hole at the knee
    }
    r.box(leg, {0, -0.595f, 0.04f}, {0.22f, 0.15f, 0.32f}, kZShoes);
}

// Arms hang from the shoulders and are turned forward by the clips (and at rest).
void zombieArm(Rig& r, int torso, const char* name, float x, float sleeve) {
    const int arm = r.pivot(name, torso, {x, 0.58f, 0}, {-88, 0, 0});
    r.box(arm, {0, -sleeve / 2, 0}, {0.18f, sleeve, 0.18f}, kZShirt);
    r.box(arm, {0, -0.3f - sleeve / 2, 0}, {0.14f, 0.6f - sleeve, 0.14f}, kZSkin);
    r.box(arm, {0, -0.64f, 0}, {0.16f, 0.12f, 0.16f}, kZDarkSkin);
}

} // namespace

OutModel zombieModel() {
    Rig r;
    const int hips = r.pivot("Hips", -1, {0, 0.42f, 0});
    zombieLeg(r, hips, "LeftLeg", -0.14f, true);
    zombieLeg(r, hips, "RightLeg", 0.14f, false);
    // The shirt, torn: skin showing through at the belly and a side, a ragged hem, a stain.
    const int torso = r.pivot("Torso", hips, {0, 0, 0});
    r.box(torso, {0, 0.36f, 0}, {0.56f, 0.56f, 0.3f}, kZShirt);
    r.box(torso, {0.1f, 0.2f, 0.151f}, {0.16f, 0.14f, 0.01f}, kZSkin);
    r.box(torso, {-0.14f, 0.46f, 0.151f}, {0.1f, 0.08f, 0.01f}, kZBlood);
    r.box(torso, {0.281f, 0.3f, -0.02f}, {0.01f, 0.16f, 0.14f}, kZSkin);
    // The back, which the camera sees: ripped open in two places.
    r.box(torso, {-0.12f, 0.28f, -0.151f}, {0.16f, 0.2f, 0.01f}, kZSkin);
    r.box(torso, {0.14f, 0.46f, -0.151f}, {0.14f, 0.1f, 0.01f}, kZSkin);
    r.box(torso, {0.1f, 0.18f, -0.151f}, {0.08f, 0.08f, 0.01f}, kZBlood);
    r.box(torso, {-0.2f, 0.05f, 0}, {0.16f, 0.1f, 0.3f}, kZShirt);
    r.box(torso, {0.16f, 0.03f, 0.02f}, {0.12f, 0.14f, 0.28f}, kZShirt);
    r.box(torso, {0, 0.04f, 0}, {0.52f, 0.1f, 0.28f}, kZTrousers); // the waistband
    const int head = r.pivot("Head", torso, {0, 0.66f, 0});
    r.box(head, {0, 0.21f, 0.02f}, {0.44f, 0.42f, 0.42f}, kZSkin);
    r.box(head, {-0.1f, 0.25f, 0.235f}, {0.1f, 0.07f, 0.02f}, kZEyes);
    r.box(head, {0.1f, 0.25f, 0.235f}, {0.1f, 0.07f, 0.02f}, kZEyes);
    r.box(head, {0.02f, 0.1f, 0.235f}, {0.22f, 0.06f, 0.02f}, kZMouth);
    // Patchy hair, a tuft gone on one side.
    r.box(head, {-0.06f, 0.44f, 0}, {0.32f, 0.06f, 0.44f}, kZHair);
    r.box(head, {0.16f, 0.4f, -0.12f}, {0.14f, 0.1f, 0.2f}, kZHair);
    zombieArm(r, torso, "LeftArm", -0.37f, 0.2f);
    zombieArm(r, torso, "RightArm", 0.37f, 0.12f);
    return r.done();
}

namespace {

constexpr vec4 kFur{0.6f, 0.36f, 0.18f, 1}, kDarkFur{0.4f, 0.23f, 0.11f, 1}, kIvory{0.96f, 0.93f, 0.82f, 1},
    kSole{0.55f, 0.5f, 0.45f, 1}, kEye{0.05f, 0.05f, 0.05f, 1}, kInnerEar{0.62f, 0.42f, 0.3f, 1};

// A tusk curves down and forward from the jaw, then up at its tip.
void tusk(Rig& r, int head, float z) {
    r.box(head, {1.1f, -0.6f, z}, {0.9f, 0.28f, 0.28f}, kIvory, -35);
    r.box(head, {1.8f, -0.82f, z * 1.1f}, {0.8f, 0.24f, 0.24f}, kIvory, 5);
    r.box(head, {2.35f, -0.5f, z * 1.15f}, {0.6f, 0.2f, 0.2f}, kIvory, 60);
}

} // namespace

// It faces +x, the way it charges. Legs hang from the hips, 1.8 down to the ground.
OutModel beastModel() {
    Rig r;
    const int body = r.pivot("Body", -1, {0, 2.6f, 0});
    r.box(body, {0, 0, 0}, {3.2f, 2.0f, 1.9f}, kFur);
    r.box(body, {0.5f, 1.1f, 0}, {1.7f, 0.5f, 1.6f}, kFur);     // the hump
    r.box(body, {0, -1.05f, 0}, {3.3f, 0.45f, 2.0f}, kDarkFur); // shaggy hair hanging low
    r.box(body, {-0.2f, -0.2f, 0}, {2.9f, 1.2f, 2.04f}, kDarkFur);
    const int head = r.pivot("Head", body, {1.6f, 0.4f, 0});
    r.box(head, {0.45f, 0, 0}, {1.1f, 1.25f, 1.3f}, kFur);
    r.box(head, {0.3f, 0.7f, 0}, {0.8f, 0.3f, 1.0f}, kDarkFur); // the tuft on top
    for (float side : {-1.0f, 1.0f}) {
        r.box(head, {0.15f, 0.15f, side * 0.72f}, {0.5f, 0.75f, 0.14f}, kDarkFur);
        r.box(head, {0.15f, 0.15f, side * 0.79f}, {0.34f, 0.5f, 0.02f}, kInnerEar);
        r.box(head, {1.0f, 0.2f, side * 0.38f}, {0.06f, 0.16f, 0.16f}, kEye);
        tusk(r, head, side * 0.42f);
    }
    const int trunk = r.pivot("Trunk", head, {1.0f, -0.3f, 0});
    r.box(trunk, {0.05f, -0.45f, 0}, {0.5f, 0.95f, 0.5f}, kFur);
    r.box(trunk, {0.16f, -1.25f, 0}, {0.42f, 0.8f, 0.42f}, kFur, 10);
    r.box(trunk, {0.4f, -1.8f, 0}, {0.34f, 0.5f, 0.34f}, kDarkFur, 40);
    const int tail = r.pivot("Tail", body, {-1.6f, 0.5f, 0});
    r.box(tail, {0, -0.35f, 0}, {0.16f, 0.7f, 0.16f}, kDarkFur);
    for (const auto& [name, x, z] :
         {std::tuple{"FrontLeftLeg", 1.05f, 0.6f}, std::tuple{"FrontRightLeg", 1.05f, -0.6f},
          std::tuple{"BackLeftLeg", -1.05f, 0.6f}, std::tuple{"BackRightLeg", -1.05f, -0.6f}}) {
        const int leg = r.pivot(name, -1, {x, 1.8f, z});
        r.box(leg, {0, -0.85f, 0}, {0.62f, 1.7f, 0.62f}, kDarkFur);
        r.box(leg, {0, -1.72f, 0}, {0.7f, 0.16f, 0.7f}, kSole);
    }
    return r.done();
}

} // namespace modelgen
