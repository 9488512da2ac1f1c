// The runner's animation states in the run scene: the hand-overs on the clip's normalised time,
// the pause freeze, the run clip following the run speed, Run ignored while another mode plays, and
// the landing that cuts the end of a jump short.
#include "engine/anim/Animation.h"
#include "engine/physics/CharacterMover.h"
#include "tests/game/run/RunTestWorld.h"

namespace game {
namespace {

using testing::RunTestWorld;
using H = AnimationHandle;

// The run scene with the Controller switched off, so only the test asks for states.
struct States {
    // The track is cleared while the Controller still works. The extra frame after switching it
    // off lets a test begin with a frame in which the Controller asked for nothing.
    States() {
        t.startRun();
        t.clearTrack();
        t.controller().setEnabled(false);
        t.frames(1);
    }
    // The Controller holds the pointer to the manager, and the lookup in the test world finds it
    // although it is disabled.
    AnimationManager& manager() { return *t.controller().animationManager; }
    engine::Animation& clips() { return *manager().animationComponent; }
    float normalizedTime(const char* clip) { return clips().state(clip)->normalizedTime(); }

    RunTestWorld t;
};

// Each row starts a state, runs frames until the state changes and checks which one follows. The
// flags matter for the jump starts: JumpStart2 goes to JumpLoop with iJump alone, JumpStart only
// with iJump and doubleJump together; otherwise both end in JumpEnd.
TEST(AnimationManager, HandsOverOnceItsClipPassesTheThresholdAsATable) {
    struct Case {
        H state;
        const char* clip;
        bool iJump, doubleJump;
        float threshold;
        H next; // None: the state stays
    } cases[] = {
        {H::Idle2, "Idle2", false, false, 0.95f, H::Idle},
        {H::Select, "Select", false, false, 0.99f, H::Idle},
        {H::TurnLeft, "TurnLeft", false, false, 0.95f, H::Run},
        {H::TurnRight, "TurnRight", false, false, 0.95f, H::Run},
        {H::JumpStart2, "JumpStart2", true, false, 0.9f, H::JumpLoop},
        {H::JumpStart2, "JumpStart2", false, false, 0.95f, H::JumpEnd},
        {H::JumpStart, "JumpStart", true, true, 0.9f, H::JumpLoop},
        {H::JumpStart, "JumpStart", true, false, 0.95f, H::JumpEnd},
        {H::JumpStart, "JumpStart", false, true, 0.95f, H::JumpEnd},
        {H::JumpLoop, "JumpLoop", false, false, 0.95f, H::JumpEnd},
        {H::FlyUp, "FlyUp", false, false, 0.95f, H::Fly},
        {H::FlyLeft, "FlyLeft", false, false, 0.95f, H::Fly},
        {H::FlyRight, "FlyRight", false, false, 0.95f, H::Fly},
        {H::PlaneUp, "PlaneUp", false, false, 0.95f, H::Plane},
        {H::PlaneLeft, "PlaneLeft", false, false, 0.95f, H::Plane},
        {H::PlaneRight, "PlaneRight", false, false, 0.95f, H::Plane},
        {H::Idle, "Idle", false, false, 0, H::None},
        {H::Run, "Run", false, false, 0, H::None},
        {H::Roll, "Roll", false, false, 0, H::None},
        {H::Die, "Die", false, false, 0, H::None},
        {H::Lava, "Lava", false, false, 0, H::None},
        {H::Fly, "Fly", false, false, 0, H::None},
        {H::Plane, "Plane", false, false, 0, H::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(animationHandleName(c.state)) + " -> " + animationHandleName(c.next));
        // A new world per row, so no clip time or state carries over from the row before.
        States s;
        s.manager().animationState = c.state;
        float lastRead = 0;
        // The state reads the time its clip had at the end of the frame before.
        for (int frames = 0; frames < 300 && s.manager().animationState == c.state; ++frames) {
            // Set before every frame, so the hand-over is decided with the row's flags whatever
            // the last frame left in them.
            Controller::iJump = c.iJump;
            Controller::doubleJump = c.doubleJump;
            // Taken before the frame runs, so after the loop it holds the very time on which the
            // hand-over was decided.
            lastRead = s.normalizedTime(c.clip);
            s.t.frames(1);
            if (s.manager().animationState == c.state) {
                EXPECT_TRUE(s.clips().isPlaying(c.clip));
            }
        }
        // For these rows the loop has run its full 300 frames, five seconds, without a change.
        if (c.next == H::None) {
            EXPECT_EQ(s.manager().animationState, c.state);
            continue;
        }
        EXPECT_EQ(s.manager().animationState, c.next);
        // Together the two bounds pin the moment: for a threshold of 0.95 the deciding time lies
        // between 0.95 and 1.05. An early hand-over breaks the first, a late one the second.
        EXPECT_GT(lastRead, c.threshold);
        EXPECT_LT(lastRead, c.threshold + 0.1f) << "handed over at the first frame past the threshold";
    }
}

TEST(AnimationManager, PauseFreezesTheClipSoNoHandOverFires) {
    States s;
    s.manager().animationState = H::TurnLeft;
    // A few frames in, so the clip is under way but well short of its hand-over at 0.95.
    s.t.frames(3);
    const float before = s.normalizedTime("TurnLeft");
    GameControll::pause = true;
    // Twice as long as the one second that is enough for the hand-over once the pause is lifted
    // below.
    s.t.seconds(2);
    EXPECT_EQ(s.manager().animationState, H::TurnLeft);
    EXPECT_FLOAT_EQ(s.normalizedTime("TurnLeft"), before);
    GameControll::pause = false;
    s.t.seconds(1);
    EXPECT_EQ(s.manager().animationState, H::Run);
}

TEST(AnimationManager, RunClipFollowsTheRunSpeed) {
    States s;
    Controller::speed = 3.5f;
    s.t.frames(1);
    // The clip's speed is the run speed times the factor set for the run animation, and it is
    // passed on to the clip in the same frame.
    EXPECT_FLOAT_EQ(s.manager().speed_Run, 3.5f * s.manager().runAnimation.speedAnimation);
    EXPECT_FLOAT_EQ(s.clips().state("Run")->speed, s.manager().speed_Run);
    Controller::speed = 12;
    // The clip is already playing here, so the speed must be refreshed every frame and not just
    // when the clip starts.
    s.t.frames(1);
    EXPECT_FLOAT_EQ(s.clips().state("Run")->speed, 12 * s.manager().runAnimation.speedAnimation);
}

// With one of these flags set, a request for Run stays in animationState but has no effect on the
// clip.
TEST(AnimationManager, RunChangesNothingWhileRollingFlyingInAPlaneOrDead) {
    struct Case {
        bool* flag;
        H state;
        const char* clip;
    } cases[] = {
        {&Controller::iRoll, H::Roll, "Roll"},
        {&Controller::iFly, H::Fly, "Fly"},
        {&Controller::iPlane, H::Plane, "Plane"},
        {&Controller::iDie, H::Die, "Die"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        States s;
        s.manager().animationState = c.state;
        s.t.frames(10);
        // Measured after ten frames, so a clip rewound by the request would show a smaller time
        // below.
        const float before = s.normalizedTime(c.clip);
        *c.flag = true;
        s.manager().animationState = H::Run;
        s.t.frames(10);
        EXPECT_TRUE(s.clips().isPlaying(c.clip));
        EXPECT_GT(s.normalizedTime(c.clip), before) << "the clip plays on";
        *c.flag = false;
        // Run is not asked for again: the request made under the flag is still in animationState
        // and takes effect in the first frame without it.
        s.t.frames(1);
        EXPECT_TRUE(s.clips().isPlaying("Run"));
    }
}

TEST(AnimationManager, LavaStumblePlaysOnUntilAnotherStateIsAskedForButNotOnceDead) {
    States s;
    s.manager().animationState = H::Lava;
    // Unlike the turns, Lava has no hand-over on time, so three seconds change nothing.
    s.t.seconds(3);
    EXPECT_TRUE(s.clips().isPlaying("Lava"));
    s.manager().animationState = H::Die;
    // Die has to be playing before the flag is set, so that the refused request for Lava has a
    // clip to leave alone.
    s.t.frames(2);
    Controller::iDie = true;
    s.manager().animationState = H::Lava;
    s.t.frames(5);
    EXPECT_TRUE(s.clips().isPlaying("Die"));
}

TEST(AnimationManager, AFallEndsItsJumpEndClipTheFirstFrameTheRunnerIsGrounded) {
    RunTestWorld t;
    t.startRun();
    t.clearTrack();
    t.seconds(0.5f);
    // Lifted by hand instead of by a swipe, so this is a fall without a jump: JumpEnd is asked for
    // directly, with no start or loop before it.
    t.runner().setPosition(t.runner().position() + glm::vec3(0, 1, 0));
    auto& mover = *t.controller().controller;
    engine::Animation& clips = *t.controller().animationManager->animationComponent;
    // Below any time of the clip, so the first comparison passes even if the clip stands at 0.
    float last = -1;
    bool wasGrounded = false;
    for (int frames = 0; frames < 60 && !wasGrounded; ++frames) {
        t.frames(1);
        wasGrounded = mover.isGrounded();
        // The frame of the landing is left out of the checks below, which hold only in the air.
        if (wasGrounded) break;
        ASSERT_EQ(t.animation(), H::JumpEnd) << "asked for every frame in the air";
        EXPECT_GT(clips.state("JumpEnd")->normalizedTime(), last) << "and never rewound";
        last = clips.state("JumpEnd")->normalizedTime();
    }
    ASSERT_TRUE(wasGrounded);
    // The clip was still short of its end when the ground came, so the landing ended it and not
    // its length.
    EXPECT_LT(last, 0.9f);
    // One frame turns the state to Run, the next one starts its clip: the state is the request,
    // the clip follows it.
    t.frames(1);
    EXPECT_EQ(t.animation(), H::Run);
    t.frames(1);
    EXPECT_TRUE(clips.isPlaying("Run"));
}

TEST(AnimationManager, AJumpGoesThroughItsStartLoopAndEndBackToRun) {
    RunTestWorld t;
    t.startRun();
    t.clearTrack();
    t.swipeUp();
    // The swipe takes three frames, so the list opens with the state the jump has already set.
    std::vector<H> seen{t.animation()};
    // Ninety frames are 1.5 s, enough for the jump and the landing. Only changes are recorded, so
    // a state coming back a second time would show up as an extra entry.
    for (int i = 0; i < 90; ++i) {
        t.frames(1);
        if (t.animation() != seen.back()) seen.push_back(t.animation());
    }
    EXPECT_EQ(seen, (std::vector<H>{H::JumpStart2, H::JumpLoop, H::JumpEnd, H::Run}));
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST(AnimationManager, TheMenuCharacterWavesThenIdlesForGood) {
    testing::RunTestWorld t;
    // The world opens the menu directly, so no run has touched the character.
    t.world.loadScene("menu");
    t.frames(1);
    auto* manager = t.world.findComponent<AnimationManager>();
    ASSERT_TRUE(manager);
    EXPECT_TRUE(manager->isMenu);
    EXPECT_EQ(manager->animationState, AnimationHandle::Idle2);
    // Long enough for Idle2 to pass its threshold and hand over to Idle; the five seconds after
    // that show that nothing starts the wave again.
    t.seconds(2.5f);
    EXPECT_EQ(manager->animationState, AnimationHandle::Idle);
    t.seconds(5);
    EXPECT_EQ(manager->animationState, AnimationHandle::Idle);
    EXPECT_TRUE(manager->animationComponent->isPlaying("Idle"));
}

} // namespace
} // namespace game
