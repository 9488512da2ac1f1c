// What a player sees of the run's camera, chaser, hazard and bending, drawn offscreen: the street
// curving away mid-run, a shake, the zombie right behind the runner, and the beast charging across.
#include "engine/render/Renderer.h"
#include "game/look/Blocks.h"
#include "game/runner/CameraShake.h"
#include "game/runner/Controller.h"
#include "game/scenes/GeneratedTrack.h"
#include "game/scenes/MamontHazard.h"
#include "game/track/ShaderSeting.h"
#include "tests/game/scenes/RunView.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testing::kHeight;
using testing::kWidth;
using testing::RunView;

bool street(glm::ivec3 p) { return std::abs(p.r - p.g) < 12 && std::abs(p.g - p.b) < 14 && p.r > 60 && p.r < 150; }
bool zombieSkin(glm::ivec3 p) { return p.g > 110 && p.g > p.r + 30 && p.g > p.b + 40; }
bool runnerShirt(glm::ivec3 p) { return p.b > 150 && p.r < 100 && p.g > 80 && p.g < 180; }
bool fur(glm::ivec3 p) { return p.r > 60 && p.r > p.g + 25 && p.g > p.b + 10 && p.r < 160; }

void clearTrack(RunView& view) {
    view.frames(1);
    for (auto* o : view.world->findAllWithTag("Obstracles")) view.world->destroy(*o);
    for (auto* o : view.world->findAllWithTag("Lava")) view.world->destroy(*o);
}

// Mean x (0 .. 1) of the street's pixels in one row of the picture, from the top.
float streetCentre(const RunView& view, float row) {
    const std::vector<std::uint8_t> rgba = view.window.readPixels();
    const int y = static_cast<int>(row * kHeight);
    float sum = 0;
    int count = 0;
    for (int x = 0; x < kWidth; ++x) {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
        if (street({p[0], p[1], p[2]})) {
            sum += static_cast<float>(x);
            ++count;
        }
    }
    return count ? sum / static_cast<float>(count) / kWidth : -1;
}

TEST(HazardsLook, MidRunTheStreetCurvesAwaySidewaysIntoTheFog) {
    RunView view;
    clearTrack(view);
    Controller::zombieFollow = false; // nothing in front of the street
    view.framesUndrawn(12 * 60);
    view.keep("bend.png");
    const auto* bending = view.world->findComponent<ShaderSeting>();
    ASSERT_LT(bending->xPos, -5) << "swung left by now";
    const float near = streetCentre(view, 0.9f), far = streetCentre(view, 0.27f);
    ASSERT_GT(near, 0);
    ASSERT_GT(far, 0);
    EXPECT_LT(far, near - 0.06f) << "the far street lies to the left of the near one";
}

TEST(HazardsLook, TheZombieRunsRightBehindTheRunnerWhoStaysInSight) {
    RunView view;
    view.framesUndrawn(90);
    view.keep("zombie.png");
    EXPECT_GT(view.share(0.3f, 0.5f, 0.7f, 0.9f, zombieSkin), 0.04f) << "the zombie";
    EXPECT_GT(view.share(0.3f, 0.4f, 0.7f, 0.75f, runnerShirt), 0.03f) << "the runner, over its head";
}

// The chaser runs between the camera and the runner: it must leave most of the runner's body in sight,
// or the player cannot see the runner jump or roll for the first seconds of every run.
TEST(HazardsLook, TheChasingZombieHidesLittleOfTheRunner) {
    RunView view;
    view.framesUndrawn(90);
    const float chased = view.share(0.2f, 0.3f, 0.8f, 0.9f, runnerShirt);
    Controller::zombieFollow = false; // the chaser hides in the next frame
    view.framesUndrawn(1);
    const float alone = view.share(0.2f, 0.3f, 0.8f, 0.9f, runnerShirt);
    ASSERT_GT(alone, 0.02f) << "the runner";
    EXPECT_GT(chased, 0.85f * alone) << "the runner's shirt behind the zombie";
}

// Rolled up, the runner is a ball at knee height: the chaser must not cover it either. The same
// roll is drawn twice, with the chaser and without it, so the runner's pose is the same in both.
TEST(HazardsLook, TheChasingZombieHidesLittleOfARollingRunner) {
    auto rolling = [](bool chased, const char* picture) {
        RunView view;
        clearTrack(view);
        view.framesUndrawn(60);
        Controller::zombieFollow = chased;
        Controller::iRoll = true; // a down swipe: the roll starts in the next frame
        view.framesUndrawn(16);
        EXPECT_GT(Controller::rollTime, 0.0f) << "still rolling";
        view.keep(picture);
        // The runner's shirt (bluer than the zombie's) or cap.
        auto runner = [](glm::ivec3 p) { return (p.b > 190 && p.r < 100) || (p.r > 200 && p.g < 110 && p.b < 90); };
        return view.share(0.2f, 0.3f, 0.8f, 0.9f, runner);
    };
    const float chased = rolling(true, "zombie_roll.png");
    const float alone = rolling(false, "roll_alone.png");
    ASSERT_GT(alone, 0.01f) << "the rolling runner";
    EXPECT_GT(chased, 0.9f * alone) << "the rolling runner behind the zombie";
}

TEST(HazardsLook, TheZombieStepsInOverTheFallenRunner) {
    RunView view;
    view.frames(1);
    const glm::vec3 runner = view.world->findWithTag("Player")->transform().position();
    blocks::solid(*view.world, "TestBlock", "Obstracles", {0, 0.6f, runner.z + 3}, {1.6f, 1.2f, 0.8f},
                  {0.9f, 0.2f, 0.15f, 1});
    view.framesUndrawn(60);
    ASSERT_TRUE(Controller::iDie);
    view.world->findByName("Canvas")->setActive(false); // the game-over screen would cover it
    view.framesUndrawn(20);
    view.keep("zombie_attack.png");
    EXPECT_GT(view.share(0.3f, 0.4f, 0.7f, 0.9f, zombieSkin), 0.03f) << "the zombie";
}

TEST(HazardsLook, TheBeastChargesAcrossTheStreetAheadAndShakesTheCamera) {
    RunView view(buildGeneratedTrack); // the run starts on two floor segments: nothing in the way
    view.frames(1);
    Controller::zombieFollow = false;
    view.framesUndrawn(60);
    const float before = view.share(0.2f, 0.15f, 0.8f, 0.5f, fur);
    const glm::vec3 runner = view.world->findWithTag("Player")->transform().position();
    view.world->instantiate("Mamont", {0, 0, runner.z + 3});
    // Enters the trigger within half a second; the beast reaches the street's middle at 1.2 s.
    view.framesUndrawn(90);
    view.keep("mamont.png");
    EXPECT_GT(view.share(0.2f, 0.15f, 0.8f, 0.5f, fur), before + 0.05f) << "the beast";
    EXPECT_EQ(CameraShake::_time, 2) << "shaking";
    EXPECT_LT(CameraShake::percentComplete, 1);
    const glm::vec3 offset = view.world->findByName("Main Camera")->transform().localPosition();
    EXPECT_EQ(offset.y, 0);
    EXPECT_NE(offset, glm::vec3(0.0f));
    view.framesUndrawn(20);
    view.keep("shake.png");
}

} // namespace
} // namespace game
