// The chaser in the run scene, headless: its mode from the runner's flags, the distance it keeps,
// its sound once per appearance, and standing still over a fallen runner.
#include "tests/game/run/RunTestWorld.h"

#include "engine/anim/Animation.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/look/Blocks.h"
#include "game/track/ZombieController.h"

namespace game {
namespace {

using testing::RunTestWorld;

// Checks the chaser by setting the runner's flags, or letting the run set them, then stepping
// frames and reading back visibility, clip and distance. ChaseRun starts a run and then clears the
// track, so that no generated obstacle disturbs a test. The flags are statics shared between runs,
// so tests set them after their ChaseRun is built. The sound checks rely on sounds() giving only
// what was played since the call before.
struct ChaseRun {
    ChaseRun() {
        t.startRun();
        t.clearTrack();
    }
    ZombieController& zombie() const { return *t.world.findComponent<ZombieController>(true); }
    bool shown() const { return t.shown("meshZombie"); }
    // The run goes towards +z, so a positive value means the zombie is behind.
    float behind() const { return t.runner().position().z - zombie().transform().position().z; }
    std::string clip() const {
        const engine::AnimationState* s = zombie().anim->playingState();
        return s ? s->name() : "";
    }

    RunTestWorld t;
};

TEST(ZombieController, ModeFollowsTheRunnersFlagsAsATable) {
    // A death with iFly, iJump and iPlane all clear gives the attack at 1.7, whatever zombieFollow
    // says. Otherwise zombieFollow without iFly or iPlane gives the run at 1.5, and the rest hide
    // the zombie at 5. So a chased death in a jump stays at 1.5 with the running clip.
    struct Case {
        bool iDie, iFly, iJump, iPlane, zombieFollow;
        bool shown;
        const char* clip;
        float behind;
    } cases[] = {
        {true, false, false, false, false, true, "ZombieAttack", 1.7f}, // fallen on the ground
        {true, false, false, false, true, true, "ZombieAttack", 1.7f},
        {true, true, false, false, true, false, "ZombieRun", 5},     // died flying
        {true, false, false, true, true, false, "ZombieRun", 5},     // died gliding
        {true, false, true, false, true, true, "ZombieRun", 1.5f},   // died in a jump, chased
        {true, false, true, false, false, false, "ZombieRun", 5},    // died in a jump
        {false, false, false, false, true, true, "ZombieRun", 1.5f}, // chasing
        {false, true, false, false, true, false, "ZombieRun", 5},    // flying away from it
        {false, false, false, true, true, false, "ZombieRun", 5},    // gliding away from it
        {false, false, true, false, true, true, "ZombieRun", 1.5f},  // jumping does not shake it off
        {false, false, false, false, false, false, "ZombieRun", 5},  // out of its window
    };
    for (const Case& k : cases) {
        ChaseRun r;
        // The runner holds still, so only these flags decide.
        r.t.controller().setEnabled(false);
        // All five are set, since a run starts with zombieFollow on and that would spoil the cases
        // that expect a hidden zombie.
        Controller::iDie = k.iDie;
        Controller::iFly = k.iFly;
        Controller::iJump = k.iJump;
        Controller::iPlane = k.iPlane;
        Controller::zombieFollow = k.zombieFollow;
        r.t.frames(2);
        const std::string label = std::string("case die ") + (k.iDie ? "1" : "0") + " fly " + (k.iFly ? "1" : "0") +
                                  " jump " + (k.iJump ? "1" : "0") + " plane " + (k.iPlane ? "1" : "0") + " follow " +
                                  (k.zombieFollow ? "1" : "0");
        EXPECT_EQ(r.shown(), k.shown) << label;
        EXPECT_EQ(r.clip(), k.clip) << label;
        EXPECT_FLOAT_EQ(r.behind(), k.behind) << label;
        EXPECT_FLOAT_EQ(r.zombie().anim->playingState()->speed, k.clip == std::string("ZombieAttack") ? 0.65f : 1)
            << label;
    }
}

TEST(ZombieController, ShownBehindAfterEachStumbleWithItsSoundOnceAndHiddenWhenTheWindowCloses) {
    ChaseRun r;
    EXPECT_TRUE(r.shown()) << "a run starts chased";
    EXPECT_FLOAT_EQ(r.behind(), 1.5f);
    r.t.sounds();
    r.t.seconds(1.1f);
    EXPECT_EQ(RunTestWorld::count(r.t.sounds(), "Zomb"), 0) << "quiet in the first 1.2 s";
    // This makes 1.3 s in all, just past the 1.2 s of quiet.
    r.t.seconds(0.2f);
    EXPECT_EQ(RunTestWorld::count(r.t.sounds(), "Zomb"), 1);
    r.t.seconds(4);
    ASSERT_FALSE(Controller::zombieFollow) << "the opening window is over";
    EXPECT_FALSE(r.shown());
    EXPECT_FLOAT_EQ(r.behind(), 5);
    EXPECT_EQ(RunTestWorld::count(r.t.sounds(), "Zomb"), 0) << "once per appearance";

    for (int stumble = 0; stumble < 2; ++stumble) {
        Controller::zombieFollow = true; // as a side hit or lava sets it
        r.t.frames(1);
        EXPECT_TRUE(r.shown());
        EXPECT_FLOAT_EQ(r.behind(), 1.5f);
        // The test never clears zombieFollow: the window must run out by itself within this time.
        // The second round shows that the sound is ready again after hiding.
        r.t.seconds(5.1f);
        EXPECT_FALSE(r.shown());
        EXPECT_EQ(RunTestWorld::count(r.t.sounds(), "Zomb"), 1) << "stumble " << stumble;
    }
}

TEST(ZombieController, FollowsSidewaysWithALagAndAttacksTheRunnerThatRanIntoAnObstacle) {
    ChaseRun r;
    r.t.swipeRight();
    // Read before the zombie has caught up: it must have left x 0 but still be short of the
    // runner.
    const float lagging = r.zombie().transform().position().x;
    EXPECT_GT(r.t.runner().position().x, lagging) << "it lags behind a lane change";
    EXPECT_GT(lagging, 0);
    r.t.seconds(2);
    EXPECT_NEAR(r.zombie().transform().position().x, 2, 0.01f);

    const glm::vec3 p = r.t.runner().position();
    // The block stands in the lane the swipe led to, 1.4 ahead of the runner, who must reach it
    // within the half second below.
    blocks::solid(r.t.world, "TestBlock", "Obstracles", {2, 0.6f, p.z + 1.4f}, {1.6f, 1.2f, 0.8f}, {1, 1, 1, 1});
    r.t.seconds(0.5f);
    ASSERT_TRUE(Controller::iDie);
    EXPECT_TRUE(r.shown());
    EXPECT_EQ(r.clip(), "ZombieAttack");
    EXPECT_FLOAT_EQ(r.behind(), 1.7f);
}

// At the start of a run the chaser is on the runner's heels, yet what is drawn of it stays below the
// camera's line of sight to the runner's feet, so it never covers the runner's legs.
TEST(ZombieController, ItsBodyShowsBelowTheRunnersFeetFromTheCamera) {
    ChaseRun r;
    r.t.controller().setEnabled(false); // the runner stands, the chase on
    r.t.frames(30);
    ASSERT_TRUE(r.shown());
    EXPECT_NEAR(r.behind(), 1.5f, 0.01f) << "the chaser itself stays where the chase puts it";
    const glm::vec3 eye = r.t.find("Main Camera")->transform().position();
    const glm::vec3 feet = r.t.runner().position() - glm::vec3(0, 0.25f, 0);
    float lowestMargin = 1e9f;
    for (auto* drawn : r.t.find("meshZombie")->getComponentsInChildren<engine::MeshRenderer>()) {
        const glm::mat4 toWorld = drawn->transform().localToWorldMatrix();
        for (const engine::MeshVertex& v : drawn->mesh->vertices) {
            const glm::vec3 p = glm::vec3(toWorld * glm::vec4(v.position, 1));
            const float along = (p.z - eye.z) / (feet.z - eye.z); // 0 at the camera, 1 at the feet
            ASSERT_LT(along, 1) << "drawn behind the runner";
            const float sight = eye.y + (feet.y - eye.y) * along;
            lowestMargin = std::min(lowestMargin, sight - p.y);
        }
    }
    EXPECT_GT(lowestMargin, 0) << "a part of the chaser rises into the line of sight to the feet";
}

TEST(ZombieController, StaysWhereItIsWhileTheRunnerIsBelowTheGround) {
    ChaseRun r;
    r.t.controller().setEnabled(false);
    r.t.frames(1);
    const glm::vec3 standing = r.zombie().transform().position();
    // The 3 forward matter: a zombie that still followed would move in z, so an unchanged position
    // shows that it holds still.
    r.t.runner().setPosition(r.t.runner().position() + glm::vec3(0, -1.5f, 3));
    r.t.frames(10);
    EXPECT_EQ(r.zombie().transform().position(), standing);
    // Only the height is restored, so the zombie still has the 3 forward to make up.
    r.t.runner().setPosition(r.t.runner().position() + glm::vec3(0, 1.5f, 0));
    r.t.frames(1);
    EXPECT_NE(r.zombie().transform().position(), standing) << "follows again";
}

} // namespace
} // namespace game
