/*
 * Assembles the runner's figure in two halves that meet only on the scene objects they are given.
 * One places the library's model under a parent, paints it, lets the look hang its accessories and
 * then adds the part merging. The other puts the animation component with the rig's clips on an
 * object, followed by a manager whose state fields are filled from a table.
 */
#include "game/scenes/RunnerRig.h"

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/render/MergedParts.h"
#include "engine/render/MeshRenderer.h"
#include "game/ContentNames.h"
#include "game/content/GameContent.h"
#include "game/content/LoadedContent.h"
#include "game/look/ModelLibrary.h"
#include "game/runner/AnimationManager.h"

namespace game {

// `feet` is a local offset, so the caller makes up for where its own origin sits. buildRunner, for
// example, passes y = -0.25 because its object stands 0.25 above the floor, which brings the
// model's feet back to floor level.
engine::SceneObject& buildRunnerModel(engine::World& world, engine::SceneObject& parent, const glm::vec3& feet,
                                      const RunnerLook& look) {
    const ModelLibrary& library = models(world);
    engine::SceneObject& model = library.place(world, "runner", &parent);
    model.transform().setLocalPosition(feet);
    // When the library yields no skin of that name, the model keeps the materials it was placed
    // with.
    if (const auto skin = library.skin(look.skin)) {
        for (auto* renderer : model.getComponentsInChildren<engine::MeshRenderer>(true)) renderer->material = skin;
    }
    // Runs after the painting loop, so renderers added here keep the material the callback gives
    // them. The callback may be empty, and calling an empty std::function would throw.
    if (look.accessories) look.accessories(world, model);
    // Its sixteen rigid parts and the accessories in its skin: one draw.
    model.addComponent<engine::MergedParts>();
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
    // Pairs each state field with its clip through member pointers, so one loop fills them; a
    // state without a row keeps its default.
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
    // Has to follow the loop, which assigns whole sets and would overwrite this value.
    manager.runAnimation.speedAnimation = 0.5f;
    return manager;
}

} // namespace game
