// The camera rig in the run scene, headless: the follow with its own smoothing per axis and the
// pitch, the frame-rate target, and the class-wide shake on the camera under the rig.
#include "tests/game/run/RunTestWorld.h"

#include "engine/render/Display.h"
#include "game/runner/CameraPos.h"
#include "game/runner/CameraShake.h"

#include <cmath>

namespace game {
namespace {

using testing::RunTestWorld;

// A run on a cleared track, so no obstacle stops the runner or shakes the camera while the rig is
// measured. The rig carries the follow; the camera below it carries the shake as a local offset,
// so the two can be checked apart.
struct CameraRun {
    CameraRun() {
        t.startRun();
        t.clearTrack();
    }
    CameraPos& rig() const { return *t.world.findComponent<CameraPos>(true); }
    engine::Transform& camera() const { return t.find("Main Camera")->transform(); }

    RunTestWorld t;
};

// Recomputes each frame's step from the position before it and compares it with what the rig did,
// so a wrong rate shows up at once and not just in where the rig ends.
TEST(CameraPos, EachAxisFollowsAtItsOwnRateAndThePitchEasesToTheAngle) {
    CameraRun r;
    CameraPos& rig = r.rig();
    const float dt = RunTestWorld::kFrame;
    struct Axis {
        int index;
        float rate; // of the lerp, per second; 600 = at once at 60 frames per second
        float offset;
    } axes[] = {{0, 4, 0}, {1, 3, rig.startPos.y}, {2, 600, rig.startPos.z}};
    // A lane change and a jump together give x and y something to follow; z changes by running.
    r.t.swipeLeft();
    r.t.swipeUp();
    for (int frame = 0; frame < 90; ++frame) {
        const glm::vec3 before = rig.posCamera;
        const float pitchBefore = rig.transform().eulerAngles().x;
        r.t.frames(1);
        // The goal is the runner's position after the frame, so the rig must follow once the
        // runner has moved; following first would lag a frame behind.
        const glm::vec3 p = r.t.runner().position();
        for (const Axis& a : axes) {
            const float goal = p[a.index] + a.offset;
            // At 60 frames a second rate 4 closes 4/60, about 7 %, of the gap. Rate 600 would give
            // 10, which is clamped to 1: z lands on its goal in one frame.
            const float expected = before[a.index] + (goal - before[a.index]) * std::min(a.rate * dt, 1.0f);
            ASSERT_NEAR(rig.posCamera[a.index], expected, 1e-4f) << "axis " << a.index << ", frame " << frame;
        }
        EXPECT_EQ(rig.transform().position(), rig.posCamera);
        // The pitch closes 2/60, one thirtieth, of its gap to the angle per frame.
        EXPECT_NEAR(rig.transform().eulerAngles().x, pitchBefore + (rig.angle - pitchBefore) * 2 * dt, 1e-3f);
    }
    // Without a lane change the check of x would have compared a rig standing still.
    EXPECT_LT(r.t.runner().position().x, -1) << "the lane change happened";
    r.t.seconds(3);
    const glm::vec3 euler = rig.transform().eulerAngles();
    EXPECT_NEAR(euler.x, rig.angle, 0.01f);
    EXPECT_NEAR(euler.y, 0, 0.01f);
    EXPECT_NEAR(euler.z, 0, 0.01f);
}

TEST(CameraPos, HoldsTheDisplayAtSixtyFramesASecondWithoutVerticalSync) {
    CameraRun r;
    auto* display = r.t.world.system<engine::Display>();
    ASSERT_TRUE(display);
    EXPECT_EQ(display->vSyncCount(), 0);
    EXPECT_EQ(display->targetFrameRate(), 60);
    // Another value set from outside lasts no longer than the next frame.
    display->setTargetFrameRate(30);
    r.t.frames(1);
    EXPECT_EQ(display->targetFrameRate(), 60) << "reapplied";
}

TEST(CameraPos, PausingStopsBothTheFollowAndTheShake) {
    CameraRun r;
    r.t.seconds(1);
    // Two seconds of shake, of which three frames have passed at the pause, so it is certainly
    // still running.
    CameraShake::Shake(2, 0.5f);
    r.t.frames(3);
    r.t.run().isPause();
    const glm::vec3 rig = r.rig().transform().position();
    const glm::vec3 camera = r.camera().localPosition();
    const float elapsed = CameraShake::_elapsed;
    // Moves the goal away on all three axes: a rig that still followed would be seen to move.
    r.t.runner().setPosition(r.t.runner().position() + glm::vec3(2, 3, 4));
    r.t.frames(30);
    EXPECT_EQ(r.rig().transform().position(), rig);
    EXPECT_EQ(r.camera().localPosition(), camera);
    EXPECT_EQ(CameraShake::_elapsed, elapsed);
    r.t.run().isContinue();
    r.t.frames(1);
    EXPECT_NE(r.rig().transform().position(), rig);
    EXPECT_GT(CameraShake::_elapsed, elapsed);
}

// The moved axes of each mode, and over the shake: the offset never above power x (1 - progress),
// and the end exactly at the resting position.
TEST(CameraShake, EachModeMovesOnlyItsAxesShrinkingToRestExactly) {
    // Each row names the axes that must move at least once; the others must stay at exactly 0 in
    // every frame.
    struct Case {
        ShakeMode mode;
        glm::bvec3 moves;
    } cases[] = {
        {ShakeMode::ONLY_X, {true, false, false}}, {ShakeMode::ONLY_Y, {false, true, false}},
        {ShakeMode::ONLY_Z, {false, false, true}}, {ShakeMode::XY, {true, true, false}},
        {ShakeMode::XZ, {true, false, true}},      {ShakeMode::XYZ, {true, true, true}},
    };
    for (const Case& k : cases) {
        CameraRun r;
        const glm::vec3 rest = r.camera().localPosition();
        CameraShake::Shake(2, 0.07f, k.mode);
        // The resting position is taken in the call itself, before any frame has moved the camera.
        EXPECT_EQ(CameraShake::originalPosition, rest);
        glm::bvec3 moved{false};
        int frames = 0;
        // Runs until the shake reports its end; the limit of 200 frames keeps the test from
        // hanging if it never does.
        do {
            r.t.frames(1);
            ++frames;
            const glm::vec3 offset = r.camera().localPosition() - rest;
            for (int i = 0; i < 3; ++i) {
                if (!k.moves[i]) {
                    ASSERT_EQ(offset[i], 0) << "mode " << static_cast<int>(k.mode) << " axis " << i;
                }
                // Collected over the whole shake, since a single frame need not move every axis of
                // the mode.
                moved[i] = moved[i] || offset[i] != 0;
            }
            // The limit shrinks in a straight line: halfway through, 0.07 x (1 - 0.5) = 0.035. The
            // tiny addition allows for rounding.
            ASSERT_LE(glm::length(offset), 0.07f * (1 - CameraShake::percentComplete) + 1e-6f);
        } while (CameraShake::percentComplete < 1 && frames < 200);
        // 2 s at 1/60 s are 120 frames; one more or less allows for the rounding of the summed
        // time.
        EXPECT_NEAR(frames, 120, 1) << "two seconds";
        EXPECT_EQ(moved, k.moves) << "mode " << static_cast<int>(k.mode);
        EXPECT_EQ(r.camera().localPosition(), rest);
        r.t.frames(5);
        EXPECT_EQ(r.camera().localPosition(), rest) << "idle after the end";
    }
}

TEST(CameraShake, ASecondShakeKeepsTheFirstRestingPositionAndRestartsTheTiming) {
    CameraRun r;
    const glm::vec3 rest = r.camera().localPosition();
    CameraShake::Shake(1, 0.3f);
    r.t.frames(30);
    // The camera must be off its rest here, or taking the present position as the new rest would
    // go unnoticed.
    ASSERT_NE(r.camera().localPosition(), rest);
    CameraShake::Shake(2, 0.1f, ShakeMode::ONLY_Y);
    EXPECT_EQ(CameraShake::originalPosition, rest);
    EXPECT_EQ(CameraShake::_elapsed, 0);
    // With the half second of the first shake still counted, 0.5 + 1.5 would already make the full
    // 2 s. At 2.1 s after the second call it is over either way.
    r.t.seconds(1.5f);
    EXPECT_LT(CameraShake::percentComplete, 1) << "timing restarted";
    r.t.seconds(0.6f);
    EXPECT_EQ(r.camera().localPosition(), rest);
}

TEST(CameraShake, DeathFlightAndPlaneFreezeTheShakeWhereItIsUntilTheyEnd) {
    bool* conditions[] = {&Controller::iDie, &Controller::iFly, &Controller::iPlane};
    for (bool* condition : conditions) {
        CameraRun r;
        CameraShake::Shake(2, 0.2f, ShakeMode::XYZ);
        r.t.frames(10);
        *condition = true;
        // Read after the flag is set but before the next frame, so even one more step of the shake
        // would show.
        const glm::vec3 held = r.camera().localPosition();
        const float elapsed = CameraShake::_elapsed;
        r.t.frames(20);
        EXPECT_EQ(r.camera().localPosition(), held);
        EXPECT_EQ(CameraShake::_elapsed, elapsed);
        *condition = false;
        // The time goes on from the held value, so the flag delays the rest of the shake and does
        // not drop it.
        r.t.frames(1);
        EXPECT_GT(CameraShake::_elapsed, elapsed) << "continues";
    }
}

// The camera of the last run is gone in the menu: a shake started there waits for the next one.
TEST(CameraShake, AShakeStartedAfterTheCameraWentWaitsForTheNextCamera) {
    RunTestWorld t;
    t.startRun();
    t.world.loadScene("menu");
    t.frames(1);
    CameraShake::Shake(2, 0.07f, ShakeMode::XZ);
    t.frames(10);
    // Without a camera the time does not run either, so the next run gets the shake in full.
    EXPECT_EQ(CameraShake::_elapsed, 0);
    t.startRun();
    engine::Transform& camera = t.find("Main Camera")->transform();
    EXPECT_GT(CameraShake::_elapsed, 0) << "the new camera shakes";
    // The whole two seconds, counted from the new run, end at the new camera's own resting
    // position.
    t.seconds(2.1f);
    EXPECT_EQ(CameraShake::percentComplete, 1);
    EXPECT_EQ(camera.localPosition(), glm::vec3(0.0f));
}

} // namespace
} // namespace game
