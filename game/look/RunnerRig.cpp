#include "game/look/RunnerRig.h"

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/ContentNames.h"
#include "game/content/GameContent.h"
#include "game/content/LoadedContent.h"
#include "game/look/Blocks.h"
#include "game/runner/AnimationManager.h"

#include <map>
#include <memory>
#include <tuple>

namespace game {

namespace {

struct Block {
    glm::vec3 centre; // in the part's own space: the joint is the origin
    glm::vec3 size;
    glm::vec4 color;
};

struct RigPart {
    const char* name;
    const char* parent; // nullptr: the model itself
    glm::vec3 joint;    // rest position in the parent
    std::vector<Block> blocks;
};

constexpr glm::vec4 kEyes{0.12f, 0.12f, 0.16f, 1};

// The joints sit where a person bends: the hips' pivot 0.7 above the feet, the shoulders and neck on
// the torso, knees and elbows half-way down the limbs. Clips key the same numbers.
std::vector<RigPart> partsOf(const RunnerLook& look) {
    std::vector<RigPart> parts = {
        {"Hips", "Model", {0, 0.70f, 0}, {{{0, 0, 0}, {0.40f, 0.16f, 0.24f}, look.trousers}}},
        {"Torso", "Hips", {0, 0.08f, 0}, {{{0, 0.23f, 0}, {0.50f, 0.46f, 0.28f}, look.shirt}}},
        {"Head",
         "Torso",
         {0, 0.48f, 0},
         {{{0, 0.21f, 0}, {0.40f, 0.38f, 0.36f}, look.skin},
          {{0, 0.40f, -0.02f}, {0.42f, 0.08f, 0.38f}, look.hair},
          {{0, 0.27f, -0.17f}, {0.42f, 0.22f, 0.06f}, look.hair}, // the back of the head, seen in a run
          {{0, 0.44f, 0.01f}, {0.42f, 0.08f, 0.38f}, look.cap},
          {{0, 0.41f, 0.25f}, {0.34f, 0.04f, 0.16f}, look.cap},
          {{-0.09f, 0.25f, 0.18f}, {0.07f, 0.07f, 0.02f}, kEyes},
          {{0.09f, 0.25f, 0.18f}, {0.07f, 0.07f, 0.02f}, kEyes}}},
    };
    return parts;
}

struct LimbNames {
    const char *upperArm, *lowerArm, *hand, *upperLeg, *lowerLeg, *foot;
};
constexpr LimbNames kLeft{"LeftUpperArm", "LeftLowerArm", "LeftHand", "LeftUpperLeg", "LeftLowerLeg", "LeftFoot"};
constexpr LimbNames kRight{"RightUpperArm", "RightLowerArm", "RightHand",
                           "RightUpperLeg", "RightLowerLeg", "RightFoot"};

// The character's left is -x (it faces +z).
void addLimbs(std::vector<RigPart>& parts, const RunnerLook& look, const LimbNames& n, float side) {
    parts.push_back(
        {n.upperArm, "Torso", {0.32f * side, 0.42f, 0}, {{{0, -0.13f, 0}, {0.14f, 0.28f, 0.16f}, look.shirt}}});
    parts.push_back({n.lowerArm, n.upperArm, {0, -0.27f, 0}, {{{0, -0.12f, 0}, {0.12f, 0.24f, 0.14f}, look.skin}}});
    parts.push_back({n.hand, n.lowerArm, {0, -0.24f, 0}, {{{0, -0.05f, 0.01f}, {0.14f, 0.12f, 0.15f}, look.skin}}});
    parts.push_back(
        {n.upperLeg, "Hips", {0.12f * side, -0.04f, 0}, {{{0, -0.16f, 0}, {0.19f, 0.34f, 0.21f}, look.trousers}}});
    parts.push_back({n.lowerLeg, n.upperLeg, {0, -0.32f, 0}, {{{0, -0.14f, 0}, {0.17f, 0.30f, 0.19f}, look.trousers}}});
    parts.push_back({n.foot, n.lowerLeg, {0, -0.28f, 0}, {{{0, -0.03f, 0.05f}, {0.19f, 0.1f, 0.32f}, look.shoes}}});
}

std::shared_ptr<engine::Mesh> partMesh(const std::vector<Block>& blocks) {
    engine::MeshBuilder builder;
    for (const Block& b : blocks) builder.add(engine::primitives::box(), b.centre, {0, 0, 0}, b.size, b.color);
    return builder.buildShared();
}

} // namespace

engine::SceneObject& buildRunnerModel(engine::World& world, engine::SceneObject& parent, const glm::vec3& feet,
                                      const RunnerLook& look) {
    std::vector<RigPart> parts = partsOf(look);
    addLimbs(parts, look, kLeft, -1);
    addLimbs(parts, look, kRight, 1);

    engine::SceneObject& model = world.createObject("Model", &parent);
    model.transform().setLocalPosition(feet);
    const auto white = blocks::material({1, 1, 1, 1});
    std::map<std::string, engine::SceneObject*> built{{"Model", &model}};
    for (const RigPart& rigPart : parts) {
        engine::SceneObject& part = world.createObject(rigPart.name, built.at(rigPart.parent));
        part.transform().setLocalPosition(rigPart.joint);
        part.addComponent<engine::MeshRenderer>(partMesh(rigPart.blocks), white);
        built[rigPart.name] = &part;
    }
    if (look.accessories) look.accessories(world, model);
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
