// The dump's track: both chains, oldest first, by z and template.
#include "app/automation/TrackDump.h"
#include "tests/game/track/TrackRun.h"

namespace lanerunner {
namespace {

using game::Generation;
using game::testing::TrackRun;

TEST(TrackDump, BothChainsOldestFirstAndNullWithoutATrack) {
    TrackRun t;
    EXPECT_TRUE(describeTrack(t.world).is_null()) << "no scene yet";
    Generation& g = t.start();
    const nlohmann::json track = describeTrack(t.world);
    ASSERT_EQ(track["buildings"].size(), 5u);
    ASSERT_EQ(track["obstacles"].size(), 4u);
    EXPECT_EQ(track["buildings"][0]["z"], -95000.0);
    // The sum is worked out in float, whose steps near 95000 are 1/128, so the expected z is
    // rounded as a float is. Worked out in double it could miss.
    EXPECT_EQ(track["obstacles"][1], nlohmann::json({{"z", -95000 + 16.85f}, {"template", g.floorPref}}));
    EXPECT_EQ(track["obstacles"][3]["template"], Generation::templateOf(*g.obstracles.back()));

    t.controller().setEnabled(false);
    // With the runner at the newest obstacle's z, a single frame drops the oldest and adds one at
    // the end, so the old entry 1 becomes entry 0.
    t.runner().setPosition({0, 0, g.obstracles.back()->position().z});
    t.frames(1);
    const nlohmann::json later = describeTrack(t.world);
    EXPECT_EQ(later["obstacles"][0], track["obstacles"][1]) << "the oldest went first";
    EXPECT_EQ(later["obstacles"][3]["z"], g.obstracles.back()->position().z);
}

} // namespace
} // namespace lanerunner
