// The missions: the screen in the menu (first initialisation of the store, progress and reward
// texts, rewards paid once) and the achievement popup's life in the run.
#include "engine/core/DeviceCalendar.h"
#include "engine/l10n/LongDate.h"
#include "engine/ui/Image.h"
#include "game/run/StorageKeys.h"
#include "tests/game/pickups/PickupRun.h"

namespace game {
namespace {

using testing::PickupRun;
using testing::RunTestWorld;

// Loads the menu and opens its missions screen, as a player would.
void openMissions(RunTestWorld& t) {
    // Each step gets one frame to take effect before the next relies on it: the menu scene must be
    // up before its button can be clicked, and the panel open before it is checked.
    t.world.loadScene("menu");
    t.frames(1);
    t.click("Missions");
    t.frames(1);
    // A failure here returns from this helper only, so the calling test still goes on to its own
    // checks.
    ASSERT_TRUE(t.shown("achivementPanel"));
}

TEST(Missions, AFreshStoreGetsItsZerosAndOneLifeAndEveryLabelShowsProgress) {
    RunTestWorld t;
    openMissions(t);
    // The fallback of -1 tells a stored zero from a missing key: a flag that was not written would
    // read -1 and fail.
    for (std::string_view key : StorageKeys::MissionFlags) EXPECT_EQ(ProtectedPrefs::GetInt(key, -1), 0) << key;
    for (std::string_view key : StorageKeys::ItemCounters) {
        // The one counter expected to stay missing; its label still reads 0 / 100 below, so a
        // missing count is shown as zero.
        if (key == "Swords") {
            EXPECT_FALSE(ProtectedPrefs::HasKey(key)) << "missing until the first sword";
        } else {
            EXPECT_EQ(ProtectedPrefs::GetInt(key, -1), 0) << key;
        }
    }
    EXPECT_EQ(ProtectedPrefs::GetInt("Potatos"), 1);
    EXPECT_EQ(t.text("egg"), "0 / 40");
    EXPECT_EQ(t.text("sword"), "0 / 100");
    EXPECT_EQ(t.text("wood"), "0 / 90");
    EXPECT_EQ(t.text("pig"), "0 / 35");
}

TEST(Missions, AnInitialisedStoreKeepsItsLivesEvenWhenTheyAreMissing) {
    RunTestWorld t;
    // Two counters stored beforehand are enough for the store to count as initialised, so opening
    // the screen adds neither the free life nor the missing Bombs counter.
    ProtectedPrefs::SetInt("Pigs", 3);
    ProtectedPrefs::SetInt("Eggs", 12);
    openMissions(t);
    EXPECT_FALSE(ProtectedPrefs::HasKey("Potatos"));
    EXPECT_FALSE(ProtectedPrefs::HasKey("Bombs"));
    EXPECT_EQ(t.text("egg"), "12 / 40");
    EXPECT_EQ(t.text("pig"), "3 / 35");
}

TEST(Missions, CompletedMissionsShowTheirRewardAndPayItOnceAcrossVisits) {
    // Eggs at 40 of 40 pay 10000 once, so the gold goes from 5 to 10005 and stays there on the
    // second visit. Swords at 150 are past their 100 and set the flag, but the reward is no gold,
    // hence paid is 0. Ducks at 14 of 15 are one short: the flag stays 0 and the label still shows
    // progress.
    struct Case {
        const char* counter;
        int count;
        const char* flag;
        const char* label;
        const char* text;
        int paid;
        int flagAfter;
    } cases[] = {
        {"Eggs", 40, "eg", "egg", "10K gold", 10000, 1},
        {"Swords", 150, "sw", "sword", "SWORD ADD", 0, 1},
        {"Firewoods", 90, "wd", "wood", "110K gold", 110000, 1},
        {"Cakes", 121, "ce", "cake", "70K gold", 70000, 1},
        {"Ducks", 14, "dk", "duck", "14 / 15", 0, 0},
    };
    for (const Case& c : cases) {
        RunTestWorld t;
        ProtectedPrefs::SetInt("Coins", 5);
        ProtectedPrefs::SetInt(c.counter, c.count);
        // Today's daily gift is paid already, so the menu pays only the rewards.
        ProtectedPrefs::SetString("LastGiftDateTime",
                                  engine::formatLongDate(t.world.system<engine::DeviceCalendar>()->today()));
        // The second visit loads the menu again with the flag already set. Expecting the same sum
        // both times is what shows that the reward is not paid twice.
        for (int visit = 0; visit < 2; ++visit) {
            openMissions(t);
            EXPECT_EQ(t.text(c.label), c.text) << c.counter << " visit " << visit;
            EXPECT_EQ(ProtectedPrefs::GetInt("Coins"), 5 + c.paid) << c.counter << " visit " << visit;
            EXPECT_EQ(ProtectedPrefs::GetInt(c.flag), c.flagAfter) << c.counter;
        }
    }
}

// Each row names its item and shows its reward and a bar of the count while open; once its reward
// is paid, a check mark and "paid" instead of the bar and the reward beside the list's text.
TEST(Missions, RowsShowNameRewardAndBarWhileOpenAndPaidOnceDone) {
    RunTestWorld t;
    ProtectedPrefs::SetInt("Ducks", 6);
    ProtectedPrefs::SetInt("Eggs", 40);
    openMissions(t);
    // Looks the image up without a null check, so the name must belong to an object in the scene
    // that carries an Image.
    auto fill = [&t](const std::string& name) { return t.find(name)->getComponent<engine::Image>()->fillAmount(); };
    EXPECT_EQ(t.text("duckName"), "ducks");
    EXPECT_EQ(t.text("duckReward"), "10K gold");
    // 6 of 15 ducks is 0.4 of the bar.
    EXPECT_FLOAT_EQ(fill("duckBar"), 0.4f);
    EXPECT_TRUE(t.shown("duckBar"));
    EXPECT_FALSE(t.shown("duckPaid"));
    EXPECT_EQ(t.text("duck"), "6 / 15") << "the list's own label stays where it was";
    EXPECT_FLOAT_EQ(fill("pigBar"), 0);

    EXPECT_TRUE(t.shown("eggPaid"));
    EXPECT_EQ(t.text("eggPaid"), "\u2713 paid");
    EXPECT_FALSE(t.shown("eggBar"));
    EXPECT_FALSE(t.shown("eggReward")) << "the list's label says the reward already";
    EXPECT_EQ(t.text("egg"), "10K gold");
}

TEST(Missions, ARewardStopsTheGoldAtItsLimit) {
    RunTestWorld t;
    // The balance is 47 below the 32-bit maximum, so the 10000 for the eggs cannot fit. It is
    // filled up to 2147483647 and the flag is still set: the reward counts as paid although only
    // 47 arrived.
    ProtectedPrefs::SetInt("Coins", 2147483600);
    ProtectedPrefs::SetInt("Eggs", 40);
    openMissions(t);
    EXPECT_EQ(ProtectedPrefs::GetInt("eg"), 1);
    EXPECT_EQ(ProtectedPrefs::GetInt("Coins"), 2147483647);
}

TEST(Missions, ThePopupShowsForFiveSecondsOfGameTimeAndAnUnknownIdShowsNothing) {
    // Neither id has a text or a picture, yet the window opens, plays its sound and runs its full
    // time.
    for (int id : {0, 25}) {
        PickupRun t;
        t.absorb().startRoutine(t.absorb().GetAchievement(id));
        EXPECT_TRUE(t.shown("infoWindow")) << id;
        EXPECT_EQ(t.text("infoText"), "");
        EXPECT_FALSE(t.absorb().infoImage->sprite);
        EXPECT_EQ(RunTestWorld::count(t.sounds(), "Push"), 1);
        // Paused before any game time has passed, so the ten seconds that follow count for
        // nothing. After the resume, 4.9 s leave the window open and 0.2 s more, 5.1 in all, close
        // it.
        t.run().isPause();
        t.seconds(10);
        EXPECT_TRUE(t.shown("infoWindow")) << "a pause stretches it";
        t.run().isContinue();
        t.seconds(4.9f);
        EXPECT_TRUE(t.shown("infoWindow"));
        t.seconds(0.2f);
        EXPECT_FALSE(t.shown("infoWindow"));
    }
}

TEST(Missions, ALaterPopupTakesOverTheWindowAndTheEarlierOnesEndHidesIt) {
    PickupRun t;
    t.absorb().startRoutine(t.absorb().GetAchievement(7));
    t.seconds(3);
    t.absorb().startRoutine(t.absorb().GetAchievement(24));
    EXPECT_EQ(t.text("infoText"), "COMPLETED!\n YOUR BONUS: 20K GOLD.");
    EXPECT_EQ(t.absorb().infoImage->sprite->texture, t.absorb().pigEffectIco);
    t.seconds(2.1f);
    EXPECT_FALSE(t.shown("infoWindow"));
}

} // namespace
} // namespace game
