// The shield's sweep in the run scene, headless: obstacles ahead of a shielded runner are switched off
// for good, also while it lies dead; without the shield nothing is.
#include "tests/game/run/RunTestWorld.h"

#include "game/look/Blocks.h"

namespace game {
namespace {

using testing::RunTestWorld;

// Puts tagged blocks around the runner and checks after a few frames which are still active. The
// shield and death flags are set directly, after the opening seconds have run, so each combination
// can be tried without a pickup or a crash. The last test lets the runner meet a whole row.
engine::SceneObject& obstacleAhead(RunTestWorld& t, float ahead) {
    const glm::vec3 p = t.runner().position();
    // Stands on the street from 0 to 1.2 in the middle lane. Its near face is 0.4 closer than
    // `ahead`, so 2.5 leaves 2.1 in front of the runner's position.
    return blocks::solid(t.world, "TestObstacle", "Obstracles", {0, 0.6f, p.z + ahead}, {1.6f, 1.2f, 0.8f},
                         {1, 1, 1, 1});
}

TEST(ignoreColl, OnlyTheShieldSwitchesObstaclesOffAndTheyStayOff) {
    struct Case {
        bool shield, dead, removed;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, false}, {true, true, true}};
    for (const Case& k : cases) {
        RunTestWorld t;
        t.startRun();
        t.clearTrack();
        t.seconds(6); // past the opening chaser window
        Controller::iDie = k.dead;
        GameControll::SaveMe = k.shield;
        engine::SceneObject& obstacle = obstacleAhead(t, 2.5f);
        engine::SceneObject& besideIt =
            blocks::solid(t.world, "TestBeside", "Obstracles", obstacle.transform().position() + glm::vec3(2, 0, 0),
                          {1.6f, 1.2f, 0.8f}, {1, 1, 1, 1});
        // Starts at the obstacle's back face: the centre is 0.5 farther and half its depth is 0.1,
        // against the obstacle's 0.4.
        engine::SceneObject& wall =
            blocks::solid(t.world, "TestWall", "Floor", obstacle.transform().position() + glm::vec3(0, 0, 0.5f),
                          {1.6f, 1.2f, 0.2f}, {1, 1, 1, 1});
        t.frames(3);
        EXPECT_EQ(obstacle.activeSelf(), !k.removed) << "shield " << k.shield << ", dead " << k.dead;
        EXPECT_TRUE(besideIt.activeSelf()) << "the next lane keeps its obstacles";
        EXPECT_TRUE(wall.activeSelf()) << "only obstacles";
        if (!k.removed) continue;
        GameControll::SaveMe = false;
        t.frames(3);
        EXPECT_FALSE(obstacle.activeSelf()) << "does not come back";
        engine::SceneObject& after = obstacleAhead(t, 2.5f);
        t.frames(3);
        EXPECT_TRUE(after.activeSelf()) << "the shield is over: obstacles stay again";
    }
}

TEST(ignoreColl, AShieldedRunnerRunsThroughARowOfObstaclesAndLives) {
    RunTestWorld t;
    t.startRun();
    t.clearTrack();
    t.seconds(6);
    for (float ahead : {3.0f, 8.0f, 13.0f}) obstacleAhead(t, ahead);
    GameControll::SaveMe = true;
    t.seconds(2);
    EXPECT_FALSE(Controller::iDie);
    // Even the block 13 units ahead must be gone, so two seconds have to bring the runner within
    // the sweep's reach of it.
    EXPECT_TRUE(t.world.findAllWithTag("Obstracles").empty());
}

} // namespace
} // namespace game
