// The companion that slows an object's default clip and stops it once the runner is dead.
#include "game/track/SetAnimationSpeed.h"
#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "game/run/RunStateFields.h"
#include "game/runner/Controller.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

TEST(SetAnimationSpeed, SlowsTheDefaultClipAndStopsItWhenTheRunnerDies) {
    // The run state is static and outlives a single test, so it is reset here and again at the
    // end; otherwise the death set below would carry over into whatever runs next.
    restoreFirstRunState();
    engine::World world(std::make_unique<engine::FixedStepClock>(0.25));
    engine::SceneObject& beast = world.createObject("Beast");
    world.createObject("Leg", &beast);
    auto& animation = beast.addComponent<engine::Animation>();
    animation.addClip(std::make_shared<engine::AnimationClip>(
        "Walk", 1.0f, engine::WrapMode::Loop,
        std::vector<engine::PartTrack>{{"Leg", {}, {{0, {0, 0, 0}}, {1, {90, 0, 0}}}, {}}}));
    animation.defaultClip = "Walk";
    animation.playAutomatically = true;
    beast.addComponent<SetAnimationSpeed>();

    // Four steps of 0.25 make one second. At half speed that is 0.5 s of the one-second clip,
    // hence a normalized time of 0.5; at full speed the clip would have reached its end.
    for (int i = 0; i < 4; ++i) world.runFrame();
    EXPECT_FLOAT_EQ(animation.state("Walk")->speed, 0.5f);
    EXPECT_FLOAT_EQ(animation.state("Walk")->normalizedTime(), 0.5f);

    Controller::iDie = true;
    world.runFrame();
    EXPECT_FALSE(animation.isPlaying());
    restoreFirstRunState();
}

} // namespace
} // namespace game
