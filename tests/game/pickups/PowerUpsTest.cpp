// The power-ups picked up in a headless run: activate or extend, their HUD entries in order of
// activation with bars that empty before the power-up ends, and the end of each entry.
#include "engine/ui/UiRect.h"
#include "game/screens/PickupScreens.h"
#include "tests/game/pickups/PickupRun.h"

namespace game {
namespace {

using testing::PickupRun;

TEST(PowerUps, ASecondMagnetRunsOneMoreFullDurationWithOneEntryWhoseBarStaysFull) {
    PickupRun t; // level 0: 10 s
    t.touch("Magnet");
    ASSERT_EQ(Controller::magnetTime, 10);
    // The touch already ran two frames, so they are taken off to land on 6 s elapsed. The bar
    // empties over 9.7 s, not 10, which leaves 1 - 6 / 9.7, about 0.38.
    t.seconds(6 - 2 * PickupRun::kFrame);
    EXPECT_NEAR(t.fill(t.absorb().mIco), 1 - 6 / 9.7f, 0.01f);
    t.touch("Magnet");
    // Extending takes a full duration off the elapsed time, 6 - 10 = -4, instead of raising the
    // limit. The tolerance covers the frames that the touch lets pass.
    EXPECT_NEAR(Controller::cM, -4, 0.05f);
    EXPECT_EQ(t.entries(), std::vector<std::string>{"mPanel"});
    t.seconds(3.9f);
    EXPECT_EQ(t.fill(t.absorb().mIco), 1) << "full until the elapsed time is positive again";
    // The elapsed time was about -0.1 and is now just over 9.7: the bar has run out, but the
    // magnet works until 10. The 0.4 s that follow carry it past that.
    t.seconds(9.8f);
    EXPECT_TRUE(Controller::iMagnet);
    EXPECT_EQ(t.fill(t.absorb().mIco), 0) << "empty 0.3 s before the end";
    t.seconds(0.4f);
    EXPECT_FALSE(Controller::iMagnet);
    EXPECT_TRUE(t.entries().empty());
}

TEST(PowerUps, DoubleCoinsAtLevelFiveLastThirtyFiveSecondsItsBarEmptyFromThirtyFourPointSeven) {
    PickupRun t;
    // The level is stored before a second startRun, so that the new run begins with it; the
    // constructor has already started one without it. The new run's track needs clearing again
    // too.
    ProtectedPrefs::SetInt("d_LvL", 5);
    t.startRun();
    t.clearTrack();
    t.touch("Star");
    // Jumping the timer to 34.72 lands between the empty bar at 34.7 and the end at 35, leaving
    // time for one coin that still counts double. The last coin, after the end, adds one: 2 + 1 =
    // 3.
    itemAbsorb::cointimer = 34.72f;
    t.frames(1);
    EXPECT_TRUE(itemAbsorb::doubleCoin);
    EXPECT_EQ(t.fill(t.absorb().sIco), 0);
    t.touch("Coin");
    EXPECT_EQ(GameControll::coin, 2);
    t.seconds(0.3f);
    EXPECT_FALSE(itemAbsorb::doubleCoin);
    EXPECT_EQ(itemAbsorb::cointimer, 0);
    t.touch("Coin");
    EXPECT_EQ(GameControll::coin, 3);
    EXPECT_TRUE(t.entries().empty());
}

TEST(PowerUps, EntriesLineUpInOrderOfActivationAndEachGoesWhenItsPowerUpEnds) {
    PickupRun t;
    t.touch("Star");
    t.touch("Magnet");
    t.touch("Bots");
    t.touch("Plane");
    EXPECT_EQ(t.entries(), (std::vector<std::string>{"sPanel", "mPanel", "bPanel"})) << "no plane entry";
    itemAbsorb& a = t.absorb();
    EXPECT_EQ(a.mIco2->sprite->texture, a.magnetIco);
    EXPECT_EQ(a.mIco->sprite->texture, a.mLoad);
    EXPECT_EQ(a.mIco2->sprite->pivot, glm::vec2(0));
    EXPECT_EQ(a.mIco2->sprite->pixelsPerUnit, 128);
    EXPECT_EQ(a.sIco2->sprite->texture, a.starIco);
    EXPECT_EQ(a.bIco2->sprite->texture, a.botIco);

    // The elapsed time is set just short of the limit, so a single frame ends the magnet while the
    // other two power-ups go on. Its entry leaves the middle, and a later magnet does not get the
    // old place back.
    Controller::cM = Controller::magnetTime - 0.01f;
    t.frames(1);
    EXPECT_EQ(t.entries(), (std::vector<std::string>{"sPanel", "bPanel"}));
    t.touch("Magnet");
    EXPECT_EQ(t.entries(), (std::vector<std::string>{"sPanel", "bPanel", "mPanel"})) << "a new one goes last";
}

TEST(PowerUps, TheAchievementPopupLeavesEveryEntryInSight) {
    PickupRun t;
    t.input->setScreenSize(540, 960);
    for (const char* kind : {"Star", "Magnet", "Bots", "Fly"}) t.touch(kind); // every kind with an entry
    t.absorb().startRoutine(t.absorb().GetAchievement(1));
    t.frames(1);
    ASSERT_EQ(t.entries().size(), 4u);
    ASSERT_TRUE(t.shown("infoWindow"));
    const engine::PixelRect popup = t.find("infoWindow")->getComponent<engine::UiRect>()->screenRect();
    for (engine::SceneObject* entry : t.absorb().pwList->children()) {
        const engine::PixelRect r = entry->getComponent<engine::UiRect>()->screenRect();
        // An entry without height would overlap nothing and pass the next check for free, so its
        // size is checked first. The overlap is then measured as an area, where touching edges
        // count as zero.
        ASSERT_GT(r.height(), 0.0f) << entry->name();
        EXPECT_EQ(r.intersect(popup).height() * r.intersect(popup).width(), 0.0f) << entry->name() << " covered";
    }
    EXPECT_GT(popup.min.y, 0.0f) << "the popup on screen";
}

TEST(PowerUps, WhilePausedAnEndedPowerUpKeepsItsEntryUntilTheGameGoesOn) {
    PickupRun t;
    t.touch("Bots");
    t.run().isPause();
    // The flag is cleared by hand because game time stands still during the pause. The entry
    // outlives its flag for as long as the pause lasts and goes in the first frame after it.
    Controller::doubleJump = false; // as if it ended in this frame
    t.frames(3);
    EXPECT_EQ(t.entries(), std::vector<std::string>{"bPanel"});
    t.run().isContinue();
    t.frames(1);
    EXPECT_TRUE(t.entries().empty());
}

TEST(PowerUps, APlaneDuringThePlaneChangesNothingAndAFlyExtendsByTheFlyTime) {
    PickupRun t;
    t.touch("Plane");
    t.seconds(1);
    const float pl = Controller::pl;
    t.touch("Plane");
    EXPECT_TRUE(Controller::iPlane);
    // The plane's timer only moves on by the two frames of the touch: a second plane neither
    // restarts nor lengthens the flight.
    EXPECT_NEAR(Controller::pl, pl + 2 * PickupRun::kFrame, 0.001f);
    EXPECT_TRUE(t.entries().empty());

    t.touch("Fly");
    t.seconds(1);
    const float cF = Controller::cF;
    t.touch("Fly");
    // Here the second pickup does count: the elapsed time drops by flyTime on top of the two
    // frames. That puts it below zero, which is why the bar reads full.
    EXPECT_NEAR(Controller::cF, cF + 2 * PickupRun::kFrame - Controller::flyTime, 0.001f);
    EXPECT_EQ(t.entries(), std::vector<std::string>{"kPanel"});
    EXPECT_EQ(t.fill(t.absorb().kIco), 1);
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST(PickupScreensState, ScriptsSeeTheEntriesInOrderWithTheirBarsThePopupAndTheClassWideFields) {
    testing::PickupRun t;
    EXPECT_EQ(findRunStateField("itemAbsorb.doubleCoin")->get(), false);
    t.touch("Star");
    t.touch("Bots");
    // The bag adds no entry to the list; it is touched for its popup, whose text the state must
    // carry. Few frames have passed since the star, so its bar is still above 0.9.
    t.touch("GoldPack");
    const nlohmann::json state = pickupScreensState(t.world);
    ASSERT_EQ(state["pwList"].size(), 2u);
    EXPECT_EQ(state["pwList"][0]["name"], "sPanel");
    EXPECT_EQ(state["pwList"][1]["name"], "bPanel");
    EXPECT_GT(state["pwList"][0]["fill"].get<float>(), 0.9f);
    EXPECT_EQ(state["infoWindow"], (nlohmann::json{{"shown", true}, {"text", "YAHOO-H!\n BAG +150 GOLD."}}));
    EXPECT_EQ(findRunStateField("itemAbsorb.doubleCoin")->get(), true);
    EXPECT_GT(findRunStateField("itemAbsorb.cointimer")->get().get<float>(), 0);

    t.world.loadScene("menu");
    t.frames(1);
    EXPECT_TRUE(pickupScreensState(t.world).is_null()) << "no run, no section";
}

} // namespace
} // namespace game
