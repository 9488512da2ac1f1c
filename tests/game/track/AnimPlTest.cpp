// Animated hazards in the run scene, headless: the runner entering the volume plays the hazard's
// clip, the charging beast shakes the camera 0.85 s later, and a dead runner freezes it.
#include "tests/game/run/RunTestWorld.h"
#include "tests/game/track/TrackRun.h"

#include "engine/anim/Animation.h"
#include "engine/anim/ClipFile.h"
#include "engine/physics/BoxCollider.h"
#include "game/runner/CameraShake.h"
#include "game/track/AnimPl.h"

namespace game {
namespace {

using testing::RunTestWorld;

struct HazardRun {
    HazardRun() {
        t.startRun();
        t.clearTrack();
        Controller::zombieFollow = false;
    }
    // The game's hazard, `ahead` units in front of the runner.
    engine::SceneObject& placeMamont(float ahead) {
        return *t.world.instantiate("Mamont", {0, 0, t.runner().position().z + ahead});
    }
    // A hazard of the same kind whose clip has another name.
    engine::SceneObject& placeSwing(float ahead) {
        engine::SceneObject* root = nullptr;
        t.world.batch([&] { // wired before it is created, as a scene builder does
            root = &t.world.createObject("SwingHazard");
            root->transform().setPosition({0, 0, t.runner().position().z + ahead});
            auto& volume = root->addComponent<engine::BoxCollider>();
            volume.setTrigger(true);
            volume.setSize({12, 3, 1});
            engine::SceneObject& obj = t.world.createObject("Swing", root);
            auto& animation = obj.addComponent<engine::Animation>();
            animation.addClips(engine::ClipFile::parse(
                R"({"clips": [{"name": "Swing", "length": 1, "parts": {"Swing": {"rotation": [[0, 0, 0, 0], [1, 0, 90, 0]]}}}]})",
                "swing.json"));
            animation.defaultClip = "Swing";
            root->addComponent<AnimPl>().obj = &obj;
        });
        return *root;
    }
    engine::Animation& animationOf(engine::SceneObject& hazard) { return *hazard.getComponent<AnimPl>()->_ani; }

    RunTestWorld t;
};

TEST(AnimPl, TheRunnerEnteringPlaysTheClipAndOnlyTheBeastShakesTheCameraLater) {
    for (bool beast : {true, false}) {
        HazardRun r;
        engine::SceneObject& hazard = beast ? r.placeMamont(1) : r.placeSwing(1);
        engine::Animation& animation = r.animationOf(hazard);
        r.t.frames(1);
        EXPECT_FALSE(animation.isPlaying()) << "waits for the runner";
        int frames = 0;
        while (!animation.isPlaying() && frames++ < 60) r.t.frames(1);
        ASSERT_TRUE(animation.isPlaying(beast ? "Mamont" : "Swing"));
        r.t.seconds(0.8f);
        EXPECT_EQ(CameraShake::_time, 0) << "not yet";
        r.t.seconds(0.1f);
        if (beast) {
            EXPECT_EQ(CameraShake::_time, 2);
            EXPECT_FLOAT_EQ(CameraShake::_power, 0.07f);
            EXPECT_EQ(CameraShake::_mode, ShakeMode::XZ);
        } else {
            EXPECT_EQ(CameraShake::_time, 0) << "only the beast shakes";
        }
    }
}

TEST(AnimPl, ADeadRunnerFreezesTheBeastWhereItIsAndALivingOneLetsItGoOn) {
    HazardRun r;
    engine::SceneObject& hazard = r.placeMamont(0.5f);
    r.t.seconds(1);
    engine::Transform& beast = hazard.findDescendant("Beast")->transform();
    ASSERT_TRUE(r.animationOf(hazard).isPlaying("Mamont"));
    Controller::iDie = true;
    r.t.frames(1);
    const glm::vec3 held = beast.localPosition();
    r.t.seconds(1);
    EXPECT_EQ(beast.localPosition(), held);
    Controller::iDie = false;
    r.t.frames(2);
    EXPECT_GT(beast.localPosition().x, held.x) << "charges on";
}

TEST(AnimPl, TheBeastCrossesTheWholeStreetOnceAndWaitsOffItBefore) {
    HazardRun r;
    engine::SceneObject& hazard = r.placeMamont(4);
    engine::Transform& beast = hazard.findDescendant("Beast")->transform();
    EXPECT_LT(beast.position().x, -10) << "off the street";
    r.t.seconds(4);
    EXPECT_FALSE(r.animationOf(hazard).isPlaying());
    EXPECT_GT(beast.position().x, 10) << "across, and stays there";
}

// The segments that carry the beast have it at their near end, across the street: the runner meets
// the trigger as the segment begins and sees the beast cross ahead.
TEST(AnimPl, TheTrackPutsTheBeastAtTheNearEndOfItsSegments) {
    testing::TrackRun t;
    t.start();
    for (const char* segment : {"hurdle-middle", "bar-left"}) {
        engine::SceneObject* copy = t.world.instantiate(segment, {0, 0, 1000});
        ASSERT_TRUE(copy) << segment;
        engine::SceneObject* hazard = copy->findDescendant("Mamont");
        ASSERT_TRUE(hazard) << segment;
        ASSERT_TRUE(hazard->getComponent<AnimPl>()) << segment;
        EXPECT_EQ(hazard->transform().localPosition().x, 0) << segment;
        EXPECT_LT(hazard->transform().localPosition().z, 1.5f) << segment;
        EXPECT_TRUE(hazard->getComponent<AnimPl>()->_ani) << segment;
    }
}

} // namespace
} // namespace game
