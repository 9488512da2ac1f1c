// The scenes as scripts and players find them: the menu's play button, build indexes, and the names
// of the objects the run's components hold.
#include "game/pickups/itemAbsorb.h"
#include "game/runner/CameraPos.h"
#include "game/runner/DesktopSwipeKeys.h"
#include "game/scenes/GeneratedTrack.h"
#include "game/scenes/StraightTrack.h"
#include "game/services/AudiosManager.h"
#include "game/track/Generation.h"
#include "game/track/ObRandom.h"
#include "game/track/ShaderSeting.h"
#include "game/track/ZombieController.h"
#include "tests/game/run/RunTestWorld.h"

#include <limits>

namespace game {
namespace {

using testing::RunTestWorld;

TEST(GameScenes, MenuIsIndexZeroAndPlayLoadsTheRunAtIndexOne) {
    RunTestWorld t;
    t.world.loadScene(0);
    t.frames(1);
    EXPECT_EQ(t.world.sceneName(), "menu");
    t.click("playButton");
    // The scene may change some frames after the click, so this steps until the name differs. The
    // limit of 30 frames turns a load that never happens into a failed expectation instead of an
    // endless loop.
    for (int frame = 0; frame < 30 && t.world.sceneName() == "menu"; ++frame) t.frames(1);
    EXPECT_EQ(t.world.sceneName(), "main");
    EXPECT_EQ(t.world.sceneBuildIndex(), 1);
    EXPECT_TRUE(t.world.findComponent<Controller>());
    EXPECT_TRUE(t.world.findComponent<GameControll>());
}

TEST(GameScenes, ObjectsHeldByFieldsAreNamedAfterTheirFields) {
    RunTestWorld t;
    t.startRun();
    const Controller& c = t.controller();
    const GameControll& g = t.run();
    // Fields that hold a component go through object() to reach the scene object carrying the
    // name; fields that hold a scene object are used directly.
    const std::pair<const engine::SceneObject*, const char*> held[] = {
        {c.jpuckObject, "jpuckObject"},
        {c.magnetObject, "magnetObject"},
        {c.lTap, "lTap"},
        {c.rTap, "rTap"},
        {c.planeObject, "planeObject"},
        {c.dieEffect, "dieEffect"},
        {c.shieldEffect, "shieldEffect"},
        {&c.raycast->object(), "raycast"},
        {&c.ShadowPlane->object(), "ShadowPlane"},
        {&g.coine->object(), "coine"},
        {&g.distance->object(), "distance"},
        {&g.goCoin->object(), "goCoin"},
        {&g.goScore->object(), "goScore"},
        {&g.goBScore->object(), "goBScore"},
        {&g.potatoCount->object(), "potatoCount"},
        {g.MainMenuPanel, "MainMenuPanel"},
        {g.GameOverPanel, "GameOverPanel"},
        {g.powerPanel, "powerPanel"},
        {g.SaveLifePanel, "SaveLifePanel"},
        {g.saveButton, "saveButton"},
        {g.starsRate[0], "starsRate0"},
        {g.starsRate[1], "starsRate1"},
        {g.starsRate[2], "starsRate2"},
    };
    // The assertion stops the test on a null field before its name is read, and prints which field
    // it was.
    for (const auto& [object, name] : held) {
        ASSERT_TRUE(object) << name;
        EXPECT_EQ(object->name(), name);
    }
    EXPECT_TRUE(g.sl) << "the revive button's image is the countdown";
    EXPECT_TRUE(c.controller && c.animationManager);
    for (const char* button : {"isPause", "isContinue", "isRestart", "isMainMenu"}) {
        auto* o = t.find(button);
        EXPECT_TRUE(o && o->getComponent<engine::Button>()) << button;
    }
    EXPECT_FALSE(t.world.findAllWithTag("Obstracles").empty());
    EXPECT_EQ(t.world.findAllWithTag("Floor").size(), 2u);
    EXPECT_EQ(t.world.findAllWithTag("Lava").size(), 1u);
    EXPECT_TRUE(t.world.findWithTag("Player"));
}

TEST(GameScenes, RunningStraightEndsAtTheFirstObstacle) {
    RunTestWorld t;
    t.startRun();
    // No key is pressed, so the runner stays in its starting lane. The loop ends at death or after
    // 1200 frames, and the assertion below tells the two apart.
    for (int i = 0; i < 60 * 20 && !Controller::iDie; ++i) t.frames(1);
    ASSERT_TRUE(Controller::iDie);
    EXPECT_NEAR(t.runner().position().z, StraightTrack::obstacles().front().y, 0.6f);
    t.frames(1);
    EXPECT_TRUE(t.shown("GameOverPanel"));
}

// Something blocks the lane at x within `from` .. `to` units ahead of z.
bool laneBlocked(float x, float z, float from, float to) {
    // An obstacle is a vec2 whose x is the lane and whose y is its position along the track, hence
    // the comparison of y with z. Both bounds are strict.
    for (const glm::vec2& o : StraightTrack::obstacles()) {
        if (o.x == x && o.y - z > from && o.y - z < to) return true;
    }
    // Lava counts only in lane -2, and its lower bound reaches 6 units further back: with the
    // window 0 .. 9 it blocks from 9 units ahead of kLavaZ until 6 units past it.
    const float lava = StraightTrack::kLavaZ - z;
    return x == -2 && lava > from - 6 && lava < to;
}

TEST(GameScenes, APlayerWhoDodgesEveryObstacleAndTheLavaRunsOn) {
    RunTestWorld t;
    t.startRun();
    const Controller& c = t.controller();
    // Starting above the threshold of 20 allows a dodge in the very first pass; after a key the
    // count restarts, which spaces the presses out.
    int sinceKey = 100;
    for (int frame = 0; frame < 60 * 60 && !Controller::iDie; ++frame, ++sinceKey) {
        const float z = t.runner().position().z;
        // curPosition is compared with obstacle lanes directly, so it has to hold the same values:
        // -2, 0 or 2.
        if (sinceKey > 20 && laneBlocked(c.curPosition, z, 0, 9)) {
            float target = c.curPosition == 0 ? 2 : 0;
            // The window for the target lane, -2 .. 12, is wider than the 0 .. 9 that triggers the
            // dodge, so an obstacle beside the runner or just beyond also rules a lane out. From
            // lane 0 the choice is 2, then -2; from an outer lane it is 0, then the opposite side.
            if (laneBlocked(target, z, -2, 12)) target = c.curPosition == 0 ? -2 : (c.curPosition == 2 ? -2 : 2);
            // Only the direction is sent: from lane 2 both 0 and -2 give Left, while from lane 0
            // the fallback turns Right into Left.
            const char* key = target > c.curPosition ? "Right" : "Left";
            t.input->keyDown(key);
            t.frames(1);
            t.input->keyUp(key);
            sinceKey = 0;
        }
        t.frames(1);
    }
    EXPECT_FALSE(Controller::iDie) << "at z " << t.runner().position().z;
    // Being alive is not enough, since a runner that stopped would pass too; it must also have got
    // 100 units past the lava.
    EXPECT_GT(t.runner().position().z, StraightTrack::kLavaZ + 100);
}

TEST(GameScenes, TheSameInputGivesTheSameRun) {
    // Each call builds its own world and plays one fixed schedule, in which swipes can share a
    // second: second 7 has right and left, second 11 up and left. The results are compared
    // exactly, without tolerance, so the smallest drift between two runs fails.
    auto play = [] {
        RunTestWorld t;
        t.startRun();
        for (int second = 0; second < 12; ++second) {
            if (second % 3 == 1) t.swipeRight();
            if (second % 3 == 2) t.swipeUp();
            if (second % 4 == 3) t.swipeLeft();
            t.seconds(1);
        }
        const glm::vec3 p = t.runner().position();
        return std::vector<float>{
            p.x, p.y, p.z, Controller::Distance, Controller::speed, Controller::iDie ? 1.0f : 0.0f};
    };
    EXPECT_EQ(play(), play());
}

// The cast also matches types derived from T. A missing component gives the largest size_t, which
// can never be below the list's size.
template <class T>
std::size_t firstIndexOf(const std::vector<engine::Component*>& all) {
    const auto found = std::find_if(all.begin(), all.end(), [](engine::Component* c) { return dynamic_cast<T*>(c); });
    return found == all.end() ? std::numeric_limits<std::size_t>::max() : static_cast<std::size_t>(found - all.begin());
}

// The same-frame behaviour of a run rests on the order game/scenes/RunScene.cpp lists: a key taken
// by the Controller in its frame, a pickup seeing the move of its step, a death shown in its frame.
TEST(GameScenes, TheRunsComponentsAreSteppedInTheListedOrder) {
    RunTestWorld t(nullptr, buildGeneratedTrack);
    t.startRun();
    const auto& all = t.world.components();
    const std::pair<const char*, std::size_t> order[] = {
        {"Generation", firstIndexOf<Generation>(all)},
        {"DesktopSwipeKeys", firstIndexOf<DesktopSwipeKeys>(all)},
        {"AnimationManager", firstIndexOf<AnimationManager>(all)},
        {"Controller", firstIndexOf<Controller>(all)},
        {"itemAbsorb", firstIndexOf<itemAbsorb>(all)},
        {"ZombieController", firstIndexOf<ZombieController>(all)},
        {"CameraPos", firstIndexOf<CameraPos>(all)},
        {"AudiosManager", firstIndexOf<AudiosManager>(all)},
        {"GameControll", firstIndexOf<GameControll>(all)},
        {"ShaderSeting", firstIndexOf<ShaderSeting>(all)},
        // The segments are laid when Generation is created, after the whole list was added.
        {"ObRandom", firstIndexOf<ObRandom>(all)},
    };
    // Presence is checked apart from order because the value for a missing component is larger
    // than any index: a missing ObRandom, last in the table, would pass the comparison below.
    for (const auto& [name, index] : order) EXPECT_LT(index, all.size()) << "no " << name << " in the run scene";
    // Comparing neighbours is enough, as strict order between each pair carries over to the whole
    // table.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        EXPECT_LT(order[i - 1].second, order[i].second) << order[i - 1].first << " must come before " << order[i].first;
    }
}

} // namespace
} // namespace game
