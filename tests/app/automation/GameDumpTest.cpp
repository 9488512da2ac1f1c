// The dump's game sections: the animation state of every character by its object's name, and the
// sounds that were heard.
#include "app/automation/AnimationDump.h"
#include "app/automation/PlayedSoundsDump.h"
#include "game/run/StorageKeys.h"
#include "tests/game/run/RunTestWorld.h"

namespace lanerunner {
namespace {

using game::testing::RunTestWorld;

// Each scene has one animated character, and the dump names it by its object: MenuCharacter in the
// menu, Player in the run. Comparing the whole object also rules out entries left over from the
// scene before.
TEST(GameDump, AnimationByObjectNameInEitherScene) {
    RunTestWorld t;
    EXPECT_TRUE(describeAnimation(t.world).is_null()) << "no scene yet";
    t.world.loadScene("menu");
    t.frames(1);
    EXPECT_EQ(describeAnimation(t.world), nlohmann::json({{"MenuCharacter", "Idle2"}}));
    t.startRun();
    EXPECT_EQ(describeAnimation(t.world), nlohmann::json({{"Player", "Run"}}));
    t.clearTrack();
    t.swipeLeft();
    EXPECT_EQ(describeAnimation(t.world), nlohmann::json({{"Player", "TurnLeft"}}));
}

TEST(GameDump, SoundsListsWhatWasHeardNotTheMusicNorWhatAMutedSceneSwallowed) {
    RunTestWorld t;
    t.startRun();
    t.clearTrack();
    t.swipeLeft();
    EXPECT_EQ(describePlayedSounds(t.world), nlohmann::json::array({"Swipe"}));
    // Describing the sounds also empties the list, so this second call finds nothing. Calling it
    // twice for one dump would lose sounds.
    EXPECT_EQ(describePlayedSounds(t.world), nlohmann::json::array()) << "since the last dump";

    // A stored Mute of 0 is the silent setting. It is written before the run is started again, so
    // the new scene begins muted and the same swipe leaves no entry.
    game::ProtectedPrefs::SetInt(game::StorageKeys::Mute, 0);
    t.startRun();
    t.clearTrack();
    t.swipeLeft();
    EXPECT_EQ(describePlayedSounds(t.world), nlohmann::json::array());
}

} // namespace
} // namespace lanerunner
