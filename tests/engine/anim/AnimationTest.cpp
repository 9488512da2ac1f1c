// Clips by name on the parts of a model: per-clip time, speed and wrap mode, play that continues
// or restarts, the pose going back to rest when another clip takes over, and freezing.
#include "engine/anim/Animation.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

constexpr float kStep = 0.25f; // exact in binary, so times compare exactly

// "Swing" moves the part "Arm" from x = 0 to x = 10 over one second; "Grow" scales it.
std::shared_ptr<const AnimationClip> swing(WrapMode wrap) {
    // The first list of keys after the part's name holds positions; grow() fills the third, for
    // scales.
    return std::make_shared<AnimationClip>("Swing", 1.0f, wrap,
                                           std::vector<PartTrack>{{"Arm", {{0, {0, 0, 0}}, {1, {10, 0, 0}}}, {}, {}}});
}
std::shared_ptr<const AnimationClip> grow() {
    return std::make_shared<AnimationClip>(
        "Grow", 0.5f, WrapMode::Loop, std::vector<PartTrack>{{"Arm", {}, {}, {{0, {1, 1, 1}}, {0.5f, {2, 2, 2}}}}});
}

struct Rig {
    explicit Rig(WrapMode wrap = WrapMode::Loop) : world(std::make_unique<FixedStepClock>(kStep)) {
        world.log().setStderr(false);
        SceneObject& root = world.createObject("Runner");
        // Arm sits two levels below the component, so a part has to be found by name among
        // children of children too. Its rest x of 3 is neither end of Swing, which tells a return
        // to rest from the clip's start.
        arm = &world.createObject("Arm", &world.createObject("Body", &root));
        arm->transform().setLocalPosition({3, 0, 0});
        animation = &root.addComponent<Animation>();
        animation->addClips({swing(wrap), grow()});
    }
    void seconds(float s) {
        // Rounds down to whole steps, so a time has to be a multiple of 0.25 to be run in full.
        for (int i = 0; i < static_cast<int>(s / kStep); ++i) world.runFrame();
    }
    float armX() const { return arm->transform().localPosition().x; }

    World world;
    SceneObject* arm = nullptr;
    Animation* animation = nullptr;
};

TEST(Animation, WrapModesDecideTimeAndPosePastTheEnd) {
    // At 1.25 s the normalised time of a playing clip is not wrapped, only the pose is: Loop shows
    // 0.25, x 2.5; PingPong is on its way back at 0.75, x 7.5; ClampForever keeps playing at the
    // end, x 10. Once has stopped and its time is back at 0, yet the arm stays at 10.
    struct Case {
        WrapMode wrap;
        float seconds;
        bool playing;
        float normalizedTime;
        float x;
    } cases[] = {
        {WrapMode::Once, 0.75f, true, 0.75f, 7.5f},       {WrapMode::Once, 1.25f, false, 0, 10},
        {WrapMode::Loop, 1.25f, true, 1.25f, 2.5f},       {WrapMode::PingPong, 1.25f, true, 1.25f, 7.5f},
        {WrapMode::ClampForever, 1.25f, true, 1.25f, 10},
    };
    for (const Case& c : cases) {
        Rig rig(c.wrap);
        ASSERT_TRUE(rig.animation->play("Swing"));
        rig.seconds(c.seconds);
        SCOPED_TRACE(static_cast<int>(c.wrap));
        EXPECT_EQ(rig.animation->isPlaying("Swing"), c.playing);
        EXPECT_FLOAT_EQ(rig.animation->state("Swing")->normalizedTime(), c.normalizedTime);
        EXPECT_FLOAT_EQ(rig.armX(), c.x);
    }
}

TEST(Animation, PlayContinuesAPlayingClipAndStartsAStoppedOneFromItsBeginning) {
    Rig rig;
    rig.animation->play("Swing");
    rig.seconds(0.5f);
    rig.animation->play("Swing");
    rig.seconds(0.25f);
    EXPECT_FLOAT_EQ(rig.animation->state("Swing")->normalizedTime(), 0.75f);

    // Another clip stops it and puts what it moved back where it was.
    rig.animation->play("Grow");
    EXPECT_FALSE(rig.animation->isPlaying("Swing"));
    EXPECT_FLOAT_EQ(rig.animation->state("Swing")->normalizedTime(), 0);
    // Back at rest already after the call to play, before another frame runs.
    EXPECT_FLOAT_EQ(rig.armX(), 3);
    rig.seconds(0.25f);
    // Grow lasts 0.5 s, so 0.25 s is half way from scale 1 to 2.
    EXPECT_FLOAT_EQ(rig.arm->transform().localScale().x, 1.5f);

    rig.animation->play("Swing");
    rig.seconds(0.25f);
    EXPECT_FLOAT_EQ(rig.animation->state("Swing")->normalizedTime(), 0.25f);
    EXPECT_FLOAT_EQ(rig.arm->transform().localScale().x, 1) << "Grow's scale back at rest";
}

TEST(Animation, SpeedScalesTimeAndADisabledComponentOrTimeScaleZeroFreezes) {
    Rig rig;
    rig.animation->play("Swing");
    rig.animation->state("Swing")->speed = 2;
    rig.seconds(0.25f);
    EXPECT_FLOAT_EQ(rig.animation->state("Swing")->normalizedTime(), 0.5f);

    rig.animation->setEnabled(false);
    rig.seconds(1);
    EXPECT_FLOAT_EQ(rig.animation->state("Swing")->normalizedTime(), 0.5f);
    // The pose is held while disabled, not put back to rest: half of Swing is x 5.
    EXPECT_FLOAT_EQ(rig.armX(), 5);

    rig.animation->setEnabled(true);
    // Frames still run, but they add no time to the clip. Once the scale is 1 again it goes on
    // from 0.5, and 0.25 s at speed 2 brings it to 1.
    rig.world.time().setTimeScale(0);
    rig.seconds(1);
    EXPECT_FLOAT_EQ(rig.animation->state("Swing")->normalizedTime(), 0.5f);
    rig.world.time().setTimeScale(1);
    rig.seconds(0.25f);
    EXPECT_FLOAT_EQ(rig.animation->state("Swing")->normalizedTime(), 1);
}

TEST(Animation, AMissingClipOrPartIsOneErrorLineNamingIt) {
    Rig rig;
    LogCapture capture(rig.world.log());
    EXPECT_FALSE(rig.animation->play("Dance"));
    EXPECT_FALSE(rig.animation->play("Dance"));
    rig.animation->addClip(std::make_shared<AnimationClip>("Wave", 1.0f, WrapMode::Loop,
                                                           std::vector<PartTrack>{{"Hand", {{0, {1, 1, 1}}}, {}, {}}}));
    rig.animation->play("Wave");
    rig.seconds(0.5f);
    // One error for each missing name, however often it is met: Dance is asked for twice, and Wave
    // runs for two frames without finding Hand.
    ASSERT_EQ(capture.errors.size(), 2u);
    EXPECT_EQ(capture.errors[0], "Animation of Runner has no clip named \"Dance\"");
    EXPECT_EQ(capture.errors[1], "Animation of Runner has no part named \"Hand\"");
}

} // namespace
} // namespace engine
