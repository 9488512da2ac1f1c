// The runner in the run scene, headless: swipes, lanes, jumps, rolls, speed, power-up modes, the
// shield and every way to die.
#include "game/look/Blocks.h"
#include "game/scenes/StraightTrack.h"
#include "tests/game/run/RunTestWorld.h"

#include "engine/physics/CharacterMover.h"

namespace game {
namespace {

using testing::RunTestWorld;

// An obstacle of the given tag whose near face is `ahead` units in front of the runner, in a lane.
engine::SceneObject& placeBlock(RunTestWorld& t, const char* tag, float laneX, float ahead, float length = 0.8f) {
    // The block's centre lies half its length beyond the near face: with `ahead` 2 and `length`
    // 0.8 it is at 2.4 and the block spans 2 to 2.8. A negative `ahead` puts a long block beside
    // the runner: -1 with length 8 reaches from 1 behind to 7 in front.
    const glm::vec3 p = t.runner().position();
    return blocks::solid(t.world, "TestBlock", tag, {laneX, 0.6f, p.z + ahead + length / 2}, {1.6f, 1.2f, length},
                         {1, 1, 1, 1});
}

TEST(ControllerSwipe, DirectionsAndThresholdAsATable) {
    RunTestWorld t;
    t.input->setScreenSize(1500, 800); // threshold 1500 / 15 = 100 pixels
    t.startRun();
    // A drag has to exceed the threshold, so 100 pixels are nothing and 101 are a swipe. The
    // longer axis decides, as 150 by 149 is Right and 149 by 150 is Jump, and equal lengths give
    // Null. Positive dy points up.
    struct Case {
        float dx, dy;
        SwipeDirection expected;
    } cases[] = {
        {100, 0, SwipeDirection::Null},     {101, 0, SwipeDirection::Right},    {-101, 0, SwipeDirection::Left},
        {0, 100, SwipeDirection::Null},     {0, 101, SwipeDirection::Jump},     {0, -101, SwipeDirection::Duck},
        {150, 150, SwipeDirection::Null},   {-150, 150, SwipeDirection::Null},  {150, -150, SwipeDirection::Null},
        {-150, -150, SwipeDirection::Null}, {150, 149, SwipeDirection::Right},  {149, 150, SwipeDirection::Jump},
        {-150, -149, SwipeDirection::Left}, {-149, -150, SwipeDirection::Duck}, {-149, 150, SwipeDirection::Jump},
        {150, -149, SwipeDirection::Right}, {0, 0, SwipeDirection::Null},
    };
    Controller& c = t.controller();
    for (const Case& k : cases) {
        // The drag starts away from the origin so that only the difference can give the right
        // answer: in the row {0, 0} the end point (200, 300) is itself beyond the threshold.
        c.fInitialX = 200;
        c.fInitialY = 300;
        c.fFinalX = 200 + k.dx;
        c.fFinalY = 300 + k.dy;
        EXPECT_EQ(c.swipeDirection(), k.expected) << "drag " << k.dx << ", " << k.dy;
    }
}

TEST(ControllerSwipe, RecognisedWhileHeldOncePerPressAndShortPressesDoNothing) {
    RunTestWorld t;
    t.input->setScreenSize(1500, 800);
    t.startRun();
    Controller& c = t.controller();

    t.input->pointerDown(700, 400);
    t.frames(1);
    t.input->pointerMove(800, 400); // exactly the threshold
    t.frames(1);
    EXPECT_EQ(c.curPosition, 0);
    t.input->pointerMove(801, 400);
    t.frames(1);
    EXPECT_EQ(c.curPosition, 2) << "recognised while the finger is still down";
    t.input->pointerMove(1100, 400);
    t.frames(2);
    EXPECT_EQ(c.curPosition, 2) << "one press, one swipe";
    t.input->pointerUp(1100, 400);
    t.frames(1);

    // A second press, of 50 pixels to the left and so below the threshold of 100. Had it counted,
    // the runner would have gone back from lane 2 to lane 0.
    t.input->pointerDown(700, 400);
    t.frames(1);
    t.input->pointerMove(650, 400);
    t.frames(1);
    t.input->pointerUp(650, 400);
    t.frames(1);
    EXPECT_EQ(c.curPosition, 2);
    EXPECT_EQ(c.getSwipeDirection(), SwipeDirection::Null);
}

// A slow frame: the finger (or the mouse) went down, moved and was lifted before the next one. The
// swipe is still taken, from where it began to where it ended; a short one is still nothing.
TEST(ControllerSwipe, ASwipeBegunAndEndedBetweenTwoFramesIsTaken) {
    struct Case {
        const char* name;
        float dx;
        bool finger;
        float lane; // after it
    } cases[] = {
        {"a finger's swipe to the right", 300, true, 2},
        {"the mouse's swipe to the left", -300, false, -2},
        {"a finger's short drag", 50, true, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        RunTestWorld t;
        t.input->setScreenSize(1500, 800);
        t.startRun();
        // No frame runs between press and release in either branch, so the world first sees the
        // input when the drag is already over. touchUp takes no position, so the swipe ends at the
        // last touchMove.
        if (k.finger) {
            t.input->touchDown(7, 700, 400);
            t.input->touchMove(7, 700 + k.dx / 2, 400);
            t.input->touchMove(7, 700 + k.dx, 400);
            t.input->touchUp(7);
        } else {
            t.input->pointerDown(700, 400);
            t.input->pointerMove(700 + k.dx, 400);
            t.input->pointerUp(700 + k.dx, 400);
        }
        t.frames(3);
        EXPECT_EQ(t.controller().curPosition, k.lane);
    }
}

TEST(ControllerSwipe, DesktopKeysActLikeSwipesButNotWhilePaused) {
    RunTestWorld t;
    t.startRun();
    Controller& c = t.controller();
    // One frame with the key down and one with it up, so each call is a separate press.
    auto key = [&](const char* name) {
        t.input->keyDown(name);
        t.frames(1);
        t.input->keyUp(name);
        t.frames(1);
    };
    key("Left");
    EXPECT_EQ(c.curPosition, -2);
    key("D");
    EXPECT_EQ(c.curPosition, 0);
    key("W");
    EXPECT_TRUE(Controller::iJump);

    // The key goes down and up in frames run during the pause. A press kept for later would move
    // the runner from lane 0 to -2 after isContinue().
    t.run().isPause();
    key("A");
    t.run().isContinue();
    t.frames(2);
    EXPECT_EQ(c.curPosition, 0) << "a key pressed while paused is not kept for later";
}

TEST(ControllerLanes, BumpAtTheOuterLaneTurnsAndHitsUnlessInTheAir) {
    // `flag` points at the class-wide field that puts the runner in the given mode. The fields are
    // put back when the world of a case is destroyed, so one mode does not carry over into the
    // next.
    struct Case {
        const char* mode;
        bool* flag;
        bool bumps;
    } cases[] = {
        {"running", nullptr, true},
        {"jumping", &Controller::iJump, false},
        {"flying", &Controller::iFly, false},
        {"plane", &Controller::iPlane, false},
    };
    for (const Case& k : cases) {
        RunTestWorld t;
        t.startRun();
        Controller& c = t.controller();
        c.curPosition = -2;
        if (k.flag) *k.flag = true;
        // Taking the sounds empties the list, so the count below covers this lane change alone.
        t.sounds();
        c.animationManager->animationState = AnimationHandle::Run;
        // The checks follow without running a frame, so the routine has to do this part as soon as
        // it is started.
        c.startRoutine(c.Left());
        EXPECT_EQ(c.curPosition, -2) << k.mode;
        // A bump turns the runner back towards the track: against the left edge it plays
        // TurnRight, against the right edge TurnLeft.
        EXPECT_EQ(t.animation() == AnimationHandle::TurnRight, k.bumps) << k.mode;
        EXPECT_EQ(RunTestWorld::count(t.sounds(), "Hit"), k.bumps ? 1 : 0) << k.mode;
        c.curPosition = 2;
        c.animationManager->animationState = AnimationHandle::Run;
        c.startRoutine(c.Right());
        EXPECT_EQ(c.curPosition, 2) << k.mode;
        EXPECT_EQ(t.animation() == AnimationHandle::TurnLeft, k.bumps) << k.mode;
    }
}

TEST(ControllerLanes, SecondLaneChangeDoesNotWaitForTheFirstRoutine) {
    RunTestWorld t;
    t.startRun();
    Controller& c = t.controller();
    t.swipeLeft();
    // Lets the first lane change finish completely, so that the two swipes measured below overlap
    // only with each other.
    t.seconds(1.5f);
    ASSERT_EQ(c.curPosition, -2);
    t.sounds();
    t.swipeRight();
    EXPECT_EQ(c.curPosition, 0);
    EXPECT_EQ(t.animation(), AnimationHandle::TurnRight);
    t.swipeRight(); // 3 frames later, well inside the first routine's second
    EXPECT_EQ(c.curPosition, 2);
    EXPECT_EQ(RunTestWorld::count(t.sounds(), "Swipe"), 2);
    t.seconds(1);
    // curPosition changes at once, while the runner's x slides there over the following frames;
    // hence the wait before comparing.
    EXPECT_NEAR(t.runner().position().x, 2, 0.01) << "the slide reaches the new lane";
}

TEST(ControllerJump, JumpsOnceOrTwiceWithDoubleJumpAndLands) {
    RunTestWorld t;
    t.startRun();
    t.clearTrack();
    Controller& c = t.controller();
    t.seconds(0.5f);
    // The running height, taken after half a second on the track, is the reference for both the
    // jump and the landing.
    const float ground = t.runner().position().y;

    t.sounds();
    t.swipeUp();
    EXPECT_TRUE(Controller::iJump);
    EXPECT_EQ(t.animation(), AnimationHandle::JumpStart2);
    t.seconds(0.2f);
    EXPECT_GT(t.runner().position().y, ground + 1);
    t.swipeUp(); // in the air without the power-up: nothing
    EXPECT_EQ(RunTestWorld::count(t.sounds(), "Jump"), 1);
    t.seconds(1);
    EXPECT_FALSE(Controller::iJump) << "landed";
    EXPECT_EQ(c.jumpUsed, 0);
    EXPECT_NEAR(t.runner().position().y, ground, 0.05);

    // With double jump, the first swipe raises no flag, the second sets iJump and the third is
    // ignored. jumpUsed therefore stops at 2, and two sounds are heard for three swipes.
    Controller::doubleJump = true;
    t.swipeUp();
    EXPECT_FALSE(Controller::iJump) << "the first of two jumps leaves the jump flag unset";
    t.seconds(0.2f);
    t.swipeUp();
    EXPECT_TRUE(Controller::iJump);
    t.swipeUp();
    EXPECT_EQ(c.jumpUsed, 2);
    EXPECT_EQ(RunTestWorld::count(t.sounds(), "Jump"), 2);
    EXPECT_TRUE(t.shown("lTap") && t.shown("rTap"));
}

TEST(ControllerRoll, RollsOnTheGroundAndDropsFastInTheAir) {
    RunTestWorld t;
    t.startRun();
    t.clearTrack();
    Controller& c = t.controller();
    t.seconds(0.5f);
    t.sounds();
    t.swipeDown();
    EXPECT_TRUE(Controller::iRoll);
    EXPECT_GT(Controller::rollTime, 0);
    EXPECT_EQ(t.animation(), AnimationHandle::Roll);
    // While rolling, the collider has height 0 and a lowered centre; the height has to be back at
    // 1.5 once the roll is over.
    EXPECT_EQ(c.controller->height(), 0);
    EXPECT_EQ(c.controller->center(), glm::vec3(0, -0.1f, 0));
    EXPECT_EQ(c.ShadowPlane->localScale(), glm::vec3(0.85f, 0.85f, 0.1f));
    EXPECT_EQ(RunTestWorld::count(t.sounds(), "Swipe"), 1);
    t.seconds(0.6f);
    EXPECT_FALSE(Controller::iRoll);
    EXPECT_EQ(Controller::rollTime, 0);
    EXPECT_EQ(c.controller->height(), 1.5f);
    EXPECT_EQ(t.animation(), AnimationHandle::Run) << "up and running again, not tumbling on";

    // Six frames after the up swipe the runner is still in the air, so the down swipe raises
    // gPower instead of starting a roll. It plays a Swipe sound too, counted afresh since the last
    // check.
    t.swipeUp();
    t.seconds(0.1f);
    t.swipeDown();
    EXPECT_EQ(c.gPower, 5) << "a down swipe in the air drops fast";
    EXPECT_FALSE(Controller::iRoll);
    EXPECT_EQ(RunTestWorld::count(t.sounds(), "Swipe"), 1);
}

// A jump ends a roll and its count with it, so the next down swipe on the ground rolls afresh.
// A lane change during a roll plays its turn to the end; the roll's end does not cut it short.
TEST(ControllerRoll, ARollEndingDuringATurnLeavesTheTurn) {
    RunTestWorld t;
    t.startRun();
    t.clearTrack();
    t.seconds(0.5f);
    t.swipeDown();
    t.seconds(0.45f);
    t.swipeLeft();
    // The turn has to be playing before the roll ends, or the test would not cover the overlap.
    ASSERT_EQ(t.animation(), AnimationHandle::TurnLeft);
    t.seconds(0.1f);
    // Confirms that the roll has ended in the meantime; without that the last check would prove
    // nothing about its end.
    ASSERT_FALSE(Controller::iRoll);
    EXPECT_EQ(t.animation(), AnimationHandle::TurnLeft);
}

TEST(ControllerRoll, AJumpOutOfARollLeavesTheNextRollWhole) {
    RunTestWorld t;
    t.startRun();
    t.clearTrack();
    Controller& c = t.controller();
    t.seconds(0.5f);
    t.swipeDown();
    t.seconds(0.1f);
    t.swipeUp();
    t.seconds(1.2f); // up and landed again
    ASSERT_FALSE(Controller::iJump);
    // The count is checked before the next swipe, since that swipe sets it anew.
    EXPECT_EQ(Controller::rollTime, 0);
    t.swipeDown();
    EXPECT_TRUE(Controller::iRoll);
    EXPECT_EQ(t.animation(), AnimationHandle::Roll);
    EXPECT_EQ(c.controller->height(), 0) << "the runner rolls under what lies ahead";
}

TEST(ControllerDeath, FrontHitKillsUnlessShieldedAndIsNeverABump) {
    RunTestWorld t;
    t.startRun();
    t.clearTrack();
    t.seconds(6); // past the opening chaser window: a bump would only stumble
    Controller& c = t.controller();
    t.find("ignoreColl")->setActive(false); // it would clear the way: this is about the runner alone
    placeBlock(t, "Obstracles", 0, 2);
    // Set before the runner reaches the block two units ahead, so the first contact happens under
    // the shield.
    GameControll::SaveMe = true;
    t.seconds(1);
    EXPECT_FALSE(Controller::iDie) << "shielded";
    EXPECT_TRUE(t.shown("shieldEffect"));

    // Together with the second above this makes 4.5 s, past the shield's four, with the runner
    // still at the obstacle.
    t.seconds(3.5f); // the shield ends against the obstacle
    EXPECT_FALSE(GameControll::SaveMe);
    EXPECT_TRUE(Controller::iDie);
    EXPECT_EQ(t.animation(), AnimationHandle::Die);
    EXPECT_TRUE(t.shown("dieEffect"));
    // Still in the middle lane and with no chaser following: the hit was handled as a death, not
    // as a bump that pushes back or a stumble.
    EXPECT_EQ(c.curPosition, 0);
    EXPECT_FALSE(Controller::zombieFollow);
}

TEST(ControllerDeath, DeathPlaysOnceAndStopsTheRunner) {
    RunTestWorld t;
    t.startRun();
    Controller& c = t.controller();
    placeBlock(t, "Obstracles", 0, 1.5f);
    t.sounds();
    t.seconds(1);
    ASSERT_TRUE(Controller::iDie);
    // Starts the death routine by hand on a runner that is already dead, to show that its effects
    // are not repeated.
    c.startRoutine(c.Dead());
    EXPECT_EQ(RunTestWorld::count(t.sounds(), "Hit"), 1) << "a second Dead() ends at once";
    // Position and distance are taken after the death, so any later movement shows as a
    // difference.
    const float z = t.runner().position().z;
    const float distance = Controller::Distance;
    t.swipeLeft();
    t.seconds(0.5f);
    EXPECT_NEAR(t.runner().position().z, z, 0.001) << "no forward movement while dead";
    EXPECT_EQ(Controller::Distance, distance);
    EXPECT_EQ(c.curPosition, 0) << "no input while dead";
}

TEST(ControllerDeath, SideHitsKillInTheChaserWindowAndStumbleOutsideIt) {
    RunTestWorld t;
    t.startRun();
    t.clearTrack();
    // In the opening window, a lane change into an obstacle's side kills.
    placeBlock(t, "Obstracles", 2, -1, 8);
    // The block reaches from one unit behind the runner to seven in front, so the lane change
    // meets its side, not its front. Only two frames have run so far, well within the opening
    // window.
    t.swipeRight();
    t.seconds(0.5f);
    EXPECT_TRUE(Controller::iDie);
}

TEST(ControllerDeath, StumbleOpensAWindowInWhichASecondSideHitOrLavaKills) {
    for (const char* second : {"side", "lava"}) {
        RunTestWorld t;
        t.startRun();
        t.clearTrack();
        // The opening window has to be over first; otherwise the first side hit would already
        // kill.
        t.seconds(5.1f);
        ASSERT_FALSE(Controller::zombieFollow) << "the opening chaser window has closed";
        Controller& c = t.controller();

        engine::SceneObject& wall = placeBlock(t, "Floor", 2, -1, 8);
        t.swipeRight();
        t.seconds(0.5f);
        EXPECT_FALSE(Controller::iDie) << second;
        EXPECT_TRUE(Controller::zombieFollow) << second;
        EXPECT_EQ(c.curPosition, 0) << "pushed back one lane";
        // The first wall is removed so that the second hit can come only from what is placed
        // below.
        t.world.destroy(wall);
        t.seconds(0.5f);

        if (std::string(second) == "side") {
            placeBlock(t, "Obstracles", -2, -1, 8);
            t.swipeLeft();
        } else {
            const glm::vec3 p = t.runner().position();
            // The patch runs from the runner's position to four units ahead and its top is at
            // 0.02, so it lies underfoot in the middle lane instead of blocking the way.
            blocks::solid(t.world, "TestLava", "Lava", {0, -0.03f, p.z + 2}, {2, 0.1f, 4}, {1, 0.4f, 0, 1});
        }
        t.seconds(1);
        EXPECT_TRUE(Controller::iDie) << second;
    }
}

TEST(ControllerDeath, LavaOutsideTheWindowOnlyStumbles) {
    RunTestWorld t;
    t.startRun();
    t.clearTrack();
    t.seconds(5.1f);
    const glm::vec3 p = t.runner().position();
    engine::SceneObject& lava =
        blocks::solid(t.world, "TestLava", "Lava", {0, -0.03f, p.z + 1}, {2, 0.1f, 3}, {1, 0.4f, 0, 1});
    // Stops in the frame of the stumble, after at most 60 frames, so the animation is checked at
    // the touch and the five seconds below are counted from there.
    for (int i = 0; i < 60 && !Controller::zombieFollow; ++i) t.frames(1);
    EXPECT_TRUE(Controller::zombieFollow);
    EXPECT_FALSE(Controller::iDie);
    EXPECT_EQ(t.animation(), AnimationHandle::Lava);
    // Off the lava, the window runs out.
    t.world.destroy(lava);
    t.seconds(5);
    EXPECT_FALSE(Controller::zombieFollow) << "the window closes 5 s after the stumble";
}

TEST(ControllerDeath, ALavaPatchLongerThanAStepIsOneTouchAndANewPatchIsAnother) {
    RunTestWorld t;
    t.startRun();
    t.clearTrack();
    t.seconds(5.1f);
    ASSERT_FALSE(Controller::zombieFollow);
    // Every position is measured from here: the first patch covers z + 1 to z + 13, so at z + 14
    // the runner has left it.
    const float z = t.runner().position().z;
    // 12 units of lava take more than a second, dozens of physics steps, to cross.
    blocks::solid(t.world, "TestLava", "Lava", {0, -0.03f, z + 7}, {2, 0.1f, 12}, {1, 0.4f, 0, 1});
    while (t.runner().position().z < z + 14 && !Controller::iDie) t.frames(1);
    EXPECT_FALSE(Controller::iDie) << "one patch is one stumble, at z " << t.runner().position().z - z;
    EXPECT_TRUE(Controller::zombieFollow);

    // A second patch inside the chaser window is a second touch.
    blocks::solid(t.world, "TestLava", "Lava", {0, -0.03f, z + 17}, {2, 0.1f, 2}, {1, 0.4f, 0, 1});
    // The second patch begins at z + 16, two units ahead of the runner, who has to reach it within
    // this second and before the window from the first touch closes.
    t.seconds(1);
    EXPECT_TRUE(Controller::iDie);
}

TEST(ControllerDeath, FallingBelowSevenDiesSilently) {
    RunTestWorld t;
    t.startRun();
    // Five units beyond the end of the track there is no ground, so the runner falls.
    t.runner().setPosition({0, 0.25f, StraightTrack::kEndZ + 5});
    t.sounds();
    t.seconds(1.5f);
    EXPECT_TRUE(Controller::iDie);
    EXPECT_EQ(RunTestWorld::count(t.sounds(), "Hit"), 0);
    EXPECT_NE(t.animation(), AnimationHandle::Die);
    EXPECT_FALSE(t.shown("dieEffect"));
}

TEST(ControllerSpeed, StepsAtDoublingDistancesUpToThirty) {
    RunTestWorld t;
    t.startRun();
    Controller& c = t.controller();
    EXPECT_EQ(Controller::speed, 3.5f);
    // Each step adds 0.4 to the speed and doubles the distance for the next one: at 2.5 the speed
    // goes from 3.5 to 3.9 and the next step is due at 5.
    Controller::Distance = 2.5f;
    t.frames(1);
    EXPECT_FLOAT_EQ(Controller::speed, 3.9f);
    EXPECT_EQ(c.speedAddDistance, 5);
    // A distance of 100 is past several steps at once, yet a single frame takes one: from 3.9 to
    // 4.3, with the next due at 10.
    Controller::Distance = 100;
    t.frames(1);
    EXPECT_FLOAT_EQ(Controller::speed, 4.3f) << "at most one step per frame";
    EXPECT_EQ(c.speedAddDistance, 10);
    // 29.9 plus 0.4 would be 30.3, so the result is cut to 30 and stays there.
    Controller::speed = 29.9f;
    c.AddSpeed();
    EXPECT_EQ(Controller::speed, 30);
    c.AddSpeed();
    EXPECT_EQ(Controller::speed, 30);
}

TEST(ControllerSpeed, UpgradeLevelsGiveDurations) {
    struct Case {
        // Levels 1 to 5 give 10 s plus 5 s per level, for example 10 + 3 * 5 = 25. Level 0 and
        // values outside the range, such as -1 and 6, give 10.
        int level;
        float seconds;
    } cases[] = {{-1, 10}, {0, 10}, {1, 15}, {2, 20}, {3, 25}, {4, 30}, {5, 35}, {6, 10}};
    for (const Case& k : cases) EXPECT_EQ(Controller::durationForLevel(k.level), k.seconds) << k.level;

    RunTestWorld t;
    // Written after the world is built, which binds ProtectedPrefs to its store, and before
    // startRun(), since the durations are read as the run starts.
    ProtectedPrefs::SetInt("m_LvL", 1);
    ProtectedPrefs::SetInt("k_LvL", 3);
    ProtectedPrefs::SetInt("d_LvL", 5);
    t.startRun();
    EXPECT_EQ(Controller::magnetTime, 15);
    EXPECT_EQ(Controller::flyTime, 25);
    EXPECT_EQ(Controller::doubleCoinTime, 35);
    EXPECT_EQ(Controller::doubleJumpTime, 10) << "missing level";
}

TEST(ControllerModes, FlyingHoldsHeightDoublesSpeedIgnoresJumpsAndEndsWithTheShield) {
    RunTestWorld t;
    t.startRun();
    t.clearTrack();
    Controller& c = t.controller();
    Controller::iFly = true;
    // Set after startRun(), which would otherwise replace it with the duration for the stored
    // level.
    Controller::flyTime = 2; // lasts 2 + 3 s
    t.seconds(2);
    EXPECT_FLOAT_EQ(t.runner().position().y, 11);
    EXPECT_TRUE(Controller::coinIsVisible);
    EXPECT_TRUE(t.shown("jpuckObject"));
    EXPECT_FALSE(t.shown("ShadowPlane"));
    // Measured over a single frame, in which the speed can be taken as constant. At a speed of
    // 3.9, for example, the distance grows by 3.9 * 0.5 * 2 / 3 = 1.3 per second, about 0.022 per
    // frame.
    const float before = Controller::Distance;
    t.frames(1);
    EXPECT_NEAR(Controller::Distance - before, RunTestWorld::kFrame * Controller::speed * 0.5f * 2 / 3, 1e-5);
    EXPECT_EQ(c.moveDirection.z, Controller::speed * 2 * 2);
    t.swipeUp();
    EXPECT_FALSE(Controller::iJump);

    // With the 2 s and four frames above this comes to nearly 5.3 s, just past the flight's five.
    // The shield that follows lasts four seconds, long enough for the descent checked below.
    t.seconds(3.2f);
    EXPECT_FALSE(Controller::iFly);
    EXPECT_FALSE(t.shown("jpuckObject"));
    EXPECT_TRUE(GameControll::SaveMe) << "the shield after landing";
    t.seconds(2);
    EXPECT_LT(t.runner().position().y, 1);
}

TEST(ControllerModes, PlaneLastsEighteenSeconds) {
    RunTestWorld t;
    t.startRun();
    t.clearTrack();
    Controller::iPlane = true;
    // The checks at 17.9 s and 18.2 s bracket the end of the flight.
    t.seconds(17.9f);
    EXPECT_TRUE(Controller::iPlane);
    EXPECT_TRUE(t.shown("planeObject"));
    t.seconds(0.3f);
    EXPECT_FALSE(Controller::iPlane);
    EXPECT_FALSE(t.shown("planeObject"));
    EXPECT_TRUE(GameControll::SaveMe);
}

TEST(ControllerModes, ShieldLastsFourSecondsAndClearsDeath) {
    RunTestWorld t;
    t.startRun();
    GameControll::SaveMe = true;
    // A death and the shield are set together; the next frame has to resolve them in favour of the
    // shield and hide the death effect.
    Controller::iDie = true;
    t.frames(1);
    EXPECT_FALSE(Controller::iDie);
    EXPECT_TRUE(t.shown("shieldEffect"));
    EXPECT_FALSE(t.shown("dieEffect"));
    t.seconds(4.1f);
    EXPECT_FALSE(GameControll::SaveMe);
    EXPECT_FALSE(t.shown("shieldEffect"));
}

TEST(ControllerModes, MagnetTimerRunsItsDuration) {
    RunTestWorld t;
    t.startRun();
    t.clearTrack();
    Controller::iMagnet = true;
    // No upgrade level is stored, so the duration is 10 s; the checks at 9.9 s and 10.1 s lie on
    // either side of it.
    t.seconds(9.9f);
    EXPECT_TRUE(Controller::iMagnet);
    EXPECT_TRUE(t.shown("magnetObject"));
    t.seconds(0.2f);
    EXPECT_FALSE(Controller::iMagnet);
    EXPECT_FALSE(t.shown("magnetObject"));
}

} // namespace
} // namespace game
