// A seeded run on the generated track played by the lane bot: what the segments carry is collected,
// and the store keeps the count of every item taken.
#include "game/run/StorageKeys.h"
#include "game/scenes/GeneratedTrack.h"
#include "game/track/LaneBot.h"
#include "tests/game/pickups/PickupRun.h"

namespace game {
namespace {

TEST(BotRun, CollectsCoinsItemsAndPowerUpsAndTheStoreCountsTheItems) {
    testing::RunTestWorld t(nullptr, [](engine::World& world) {
        buildGeneratedTrack(world);
        world.createObject("Bot").addComponent<LaneBotPlayer>();
    });
    t.world.random().setSeed(7);
    t.startRun();
    int powerUps = 0, items = 0;
    for (int second = 0; second < 90 && !Controller::iDie; ++second) {
        t.seconds(1);
        const auto played = t.sounds();
        powerUps += testing::RunTestWorld::count(played, "Power");
        items += testing::RunTestWorld::count(played, "Item");
    }
    std::printf("coins %d items %d power-ups %d distance %g died %d\n", GameControll::coin, items, powerUps,
                Controller::Distance, Controller::iDie);
    EXPECT_GT(GameControll::coin, 50);
    EXPECT_GT(powerUps, 0);
    ASSERT_GT(items, 0);
    int counted = 0;
    for (std::string_view key : StorageKeys::ItemCounters) counted += ProtectedPrefs::GetInt(key, 0);
    EXPECT_EQ(counted, items) << "every item taken is in the store";
}

} // namespace
} // namespace game
