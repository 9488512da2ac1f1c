#include "game/look/RunnerRig.h"

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/ContentNames.h"
#include "game/content/CharacterTable.h"
#include "game/content/GameContent.h"
#include "game/content/LoadedContent.h"
#include "game/look/Blocks.h"
#include "game/look/CharacterLook.h"
#include "game/runner/AnimationManager.h"

#include <map>
#include <memory>
#include <string_view>
#include <tuple>

namespace game {

namespace {

struct Block {
    glm::vec3 centre; // in the part's own space: the joint is the origin
    glm::vec3 size;
    RunnerPaint paint;
    glm::vec3 eulerDegrees{0.0f};
};

// A set of blocks drawn together: the part's own look, or a region or accessory hung under it.
struct Piece {
    const char* name; // nullptr: drawn by the part itself
    std::vector<Block> blocks;
    engine::SceneObject* RunnerWardrobe::*accessory = nullptr; // hidden until a character wears it
};

struct RigPart {
    const char* name;
    const char* parent; // nullptr: the model itself
    glm::vec3 joint;    // rest position in the parent
    std::vector<Piece> pieces;
};

using P = RunnerPaint;

// The joints sit where a person bends: the hips' pivot 0.7 above the feet, the shoulders and neck on
// the torso, knees and elbows half-way down the limbs. Clips key the same numbers.
std::vector<RigPart> coreParts() {
    return {
        {"Hips", "Model", {0, 0.70f, 0}, {{nullptr, {{{0, 0, 0}, {0.40f, 0.16f, 0.24f}, P::Trousers}}}}},
        {"Torso", "Hips", {0, 0.08f, 0}, {{nullptr, {{{0, 0.23f, 0}, {0.50f, 0.46f, 0.28f}, P::Shirt}}}}},
        {"Head",
         "Torso",
         {0, 0.48f, 0},
         {{nullptr, {{{0, 0.21f, 0}, {0.40f, 0.38f, 0.36f}, P::Skin}}},
          {"Hair",
           {{{0, 0.40f, -0.02f}, {0.42f, 0.08f, 0.38f}, P::Hair},
            {{0, 0.27f, -0.17f}, {0.42f, 0.22f, 0.06f}, P::Hair}}}, // the back of the head, seen in a run
          {"Eyes",
           {{{-0.09f, 0.25f, 0.18f}, {0.07f, 0.07f, 0.02f}, P::Eyes},
            {{0.09f, 0.25f, 0.18f}, {0.07f, 0.07f, 0.02f}, P::Eyes}}},
          {"cap", {{{0, 0.45f, 0.0f}, {0.44f, 0.1f, 0.40f}, P::Accent}}, &RunnerWardrobe::cap},
          {"kruk", {{{0, 0.42f, 0.26f}, {0.36f, 0.04f, 0.18f}, P::Accent}}, &RunnerWardrobe::kruk},
          {"spectate",
           {{{-0.1f, 0.25f, 0.195f}, {0.14f, 0.11f, 0.02f}, P::Accent},
            {{0.1f, 0.25f, 0.195f}, {0.14f, 0.11f, 0.02f}, P::Accent},
            {{0, 0.27f, 0.195f}, {0.08f, 0.03f, 0.02f}, P::Accent},
            {{-0.205f, 0.26f, 0.09f}, {0.02f, 0.03f, 0.2f}, P::Accent},
            {{0.205f, 0.26f, 0.09f}, {0.02f, 0.03f, 0.2f}, P::Accent}},
           &RunnerWardrobe::spectate},
          {"hair",
           {{{0, 0.43f, -0.01f}, {0.46f, 0.1f, 0.42f}, P::Hair},
            {{0, 0.13f, -0.2f}, {0.46f, 0.56f, 0.08f}, P::Hair},
            {{-0.22f, 0.2f, -0.04f}, {0.05f, 0.42f, 0.3f}, P::Hair},
            {{0.22f, 0.2f, -0.04f}, {0.05f, 0.42f, 0.3f}, P::Hair}},
           &RunnerWardrobe::hair}}},
    };
}

struct LimbNames {
    const char *upperArm, *lowerArm, *hand, *upperLeg, *lowerLeg, *foot;
};
constexpr LimbNames kLeft{"LeftUpperArm", "LeftLowerArm", "LeftHand", "LeftUpperLeg", "LeftLowerLeg", "LeftFoot"};
constexpr LimbNames kRight{"RightUpperArm", "RightLowerArm", "RightHand",
                           "RightUpperLeg", "RightLowerLeg", "RightFoot"};

// The character's left is -x (it faces +z).
void addLimbs(std::vector<RigPart>& parts, const LimbNames& n, float side) {
    parts.push_back({n.upperArm,
                     "Torso",
                     {0.32f * side, 0.42f, 0},
                     {{nullptr, {{{0, -0.13f, 0}, {0.14f, 0.28f, 0.16f}, P::Shirt}}}}});
    parts.push_back(
        {n.lowerArm, n.upperArm, {0, -0.27f, 0}, {{nullptr, {{{0, -0.12f, 0}, {0.12f, 0.24f, 0.14f}, P::Skin}}}}});
    parts.push_back(
        {n.hand, n.lowerArm, {0, -0.24f, 0}, {{nullptr, {{{0, -0.05f, 0.01f}, {0.14f, 0.12f, 0.15f}, P::Skin}}}}});
    parts.push_back({n.upperLeg,
                     "Hips",
                     {0.12f * side, -0.04f, 0},
                     {{nullptr, {{{0, -0.16f, 0}, {0.19f, 0.34f, 0.21f}, P::Trousers}}}}});
    parts.push_back(
        {n.lowerLeg, n.upperLeg, {0, -0.32f, 0}, {{nullptr, {{{0, -0.14f, 0}, {0.17f, 0.30f, 0.19f}, P::Trousers}}}}});
    parts.push_back(
        {n.foot, n.lowerLeg, {0, -0.28f, 0}, {{nullptr, {{{0, -0.03f, 0.05f}, {0.19f, 0.1f, 0.32f}, P::Shoes}}}}});
}

// The sword of a hundred swords, in the right fist, its point raised forward at 45 degrees so it
// reads from the front and from behind.
void addSword(std::vector<RigPart>& parts) {
    for (RigPart& part : parts) {
        if (std::string_view(part.name) != kRight.hand) continue;
        part.pieces.push_back({"Sword",
                               {{{0, 0.24f, 0.32f}, {0.07f, 0.03f, 0.7f}, P::Blade, {-45, 0, 0}},
                                {{0, 0.0f, 0.08f}, {0.26f, 0.06f, 0.05f}, P::Hilt, {-45, 0, 0}},
                                {{0, -0.06f, 0.02f}, {0.05f, 0.05f, 0.14f}, P::Hilt, {-45, 0, 0}}},
                               &RunnerWardrobe::sword});
    }
}

// White blocks: the paint is the material's tint, so one mesh serves every character.
std::shared_ptr<engine::Mesh> pieceMesh(const std::vector<Block>& blocks) {
    engine::MeshBuilder builder;
    for (const Block& b : blocks) builder.add(engine::primitives::box(), b.centre, b.eulerDegrees, b.size);
    return builder.buildShared();
}

// Every piece is painted by its first block's paint; a piece of two paints is two pieces.
void addPiece(engine::SceneObject& holder, const Piece& piece, const std::shared_ptr<engine::Mesh>& mesh,
              RunnerWardrobe& wardrobe) {
    const RunnerPaint paint = piece.blocks.front().paint;
    auto& renderer =
        holder.addComponent<engine::MeshRenderer>(mesh, blocks::material(paintOf(CharacterTable::fallback(), paint)));
    wardrobe.painted.emplace_back(paint, &renderer);
}

// The rig and its meshes, made once: every runner shares them (they are white; paints are materials).
struct Rig {
    std::vector<RigPart> parts;
    std::vector<std::vector<std::shared_ptr<engine::Mesh>>> meshes; // by part, by piece
};

const Rig& rig() {
    static const Rig made = [] {
        Rig r;
        r.parts = coreParts();
        addLimbs(r.parts, kLeft, -1);
        addLimbs(r.parts, kRight, 1);
        addSword(r.parts);
        for (const RigPart& part : r.parts) {
            auto& meshes = r.meshes.emplace_back();
            for (const Piece& piece : part.pieces) meshes.push_back(pieceMesh(piece.blocks));
        }
        return r;
    }();
    return made;
}

} // namespace

engine::SceneObject& buildRunnerModel(engine::World& world, engine::SceneObject& parent, const glm::vec3& feet) {
    const Rig& shape = rig();
    engine::SceneObject& model = world.createObject("Model", &parent);
    model.transform().setLocalPosition(feet);
    auto& wardrobe = model.addComponent<RunnerWardrobe>();
    std::map<std::string, engine::SceneObject*> built{{"Model", &model}};
    for (std::size_t p = 0; p < shape.parts.size(); ++p) {
        const RigPart& rigPart = shape.parts[p];
        engine::SceneObject& part = world.createObject(rigPart.name, built.at(rigPart.parent));
        part.transform().setLocalPosition(rigPart.joint);
        for (std::size_t i = 0; i < rigPart.pieces.size(); ++i) {
            const Piece& piece = rigPart.pieces[i];
            if (!piece.name) {
                addPiece(part, piece, shape.meshes[p][i], wardrobe);
                continue;
            }
            engine::SceneObject& held = world.createObject(piece.name, &part);
            addPiece(held, piece, shape.meshes[p][i], wardrobe);
            if (piece.accessory) {
                wardrobe.*piece.accessory = &held;
                held.setActive(false);
            }
        }
        built[rigPart.name] = &part;
    }
    return model;
}

AnimationManager& addRunnerAnimation(engine::SceneObject& runner, bool isMenu) {
    auto& animation = runner.addComponent<engine::Animation>();
    animation.addClips(contentOf(runner.world()).rigs.clips("runner"));
    auto& manager = runner.addComponent<AnimationManager>();
    manager.isMenu = isMenu;
    // Each state plays the clip of its own name; the legs of the run clip turn at half the run speed
    // (1.75 at the start of a run), so a stride reads at a glance.
    namespace clips = Clips::Runner;
    const std::pair<AnimationSet AnimationManager::*, std::string_view> sets[] = {
        {&AnimationManager::idleAnimation, clips::Idle},
        {&AnimationManager::idleAnimation2, clips::Idle2},
        {&AnimationManager::selectAnimation, clips::Select},
        {&AnimationManager::runAnimation, clips::Run},
        {&AnimationManager::turnLeftAnimation, clips::TurnLeft},
        {&AnimationManager::turnRightAnimation, clips::TurnRight},
        {&AnimationManager::rollAnimation, clips::Roll},
        {&AnimationManager::jumpStartAnimation, clips::JumpStart},
        {&AnimationManager::jumpStartAnimation2, clips::JumpStart2},
        {&AnimationManager::jumpLoopAnimation, clips::JumpLoop},
        {&AnimationManager::jumpEndAnimation, clips::JumpEnd},
        {&AnimationManager::flyAnimation, clips::Fly},
        {&AnimationManager::flyUpAnimation, clips::FlyUp},
        {&AnimationManager::flyLeftAnimation, clips::FlyLeft},
        {&AnimationManager::flyRightAnimation, clips::FlyRight},
        {&AnimationManager::planeAnimation, clips::Plane},
        {&AnimationManager::planeUpAnimation, clips::PlaneUp},
        {&AnimationManager::planeLeftAnimation, clips::PlaneLeft},
        {&AnimationManager::planeRightAnimation, clips::PlaneRight},
        {&AnimationManager::lavaAnimation, clips::Lava},
        {&AnimationManager::dieAnimation, clips::Die},
    };
    for (const auto& [field, clip] : sets) manager.*field = {std::string(clip), 1};
    manager.runAnimation.speedAnimation = 0.5f;
    return manager;
}

} // namespace game
