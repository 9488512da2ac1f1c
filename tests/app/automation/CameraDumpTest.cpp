// The dump's camera and chaser: where the picture is seen from, and what the zombie shows.
#include "app/automation/CameraDump.h"
#include "tests/game/run/RunTestWorld.h"

#include "engine/render/Camera.h"

namespace lanerunner {
namespace {

using game::testing::RunTestWorld;

TEST(CameraDump, CameraPositionAndTheZombiesStateInTheRun) {
    RunTestWorld t;
    // Without a scene both descriptions are null, not an error, so a dump can be taken at any
    // time.
    EXPECT_TRUE(describeCamera(t.world).is_null()) << "no scene yet";
    EXPECT_TRUE(describeZombie(t.world).is_null());
    t.startRun();
    t.clearTrack();
    t.seconds(1);
    const glm::vec3 p = t.world.findComponent<engine::Camera>()->transform().position();
    // Positions are compared exactly, with no tolerance, because both sides read the same camera
    // in the same frame.
    EXPECT_EQ(describeCamera(t.world), nlohmann::json({p.x, p.y, p.z}));
    EXPECT_EQ(describeZombie(t.world), nlohmann::json({{"shown", true}, {"clip", "ZombieRun"}}));
    t.seconds(5);
    // Six seconds into the run the zombie is hidden, yet its clip is still reported.
    EXPECT_EQ(describeZombie(t.world), nlohmann::json({{"shown", false}, {"clip", "ZombieRun"}}));
    game::Controller::iDie = true;
    // The flag is only read when the world runs on, so a frame must pass before the zombie shows
    // its attack.
    t.frames(1);
    EXPECT_EQ(describeZombie(t.world), nlohmann::json({{"shown", true}, {"clip", "ZombieAttack"}}));
}

} // namespace
} // namespace lanerunner
