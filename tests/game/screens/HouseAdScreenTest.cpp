// House ads in the game: the interstitial shown over the game-over screen, closed by its button or
// after 5 s of real time (paused or not), the app-open ad's reports, and what the ads promote.
#include "game/screens/HouseAdScreen.h"
#include "engine/l10n/Localization.h"
#include "engine/services/HouseAdNetwork.h"
#include "engine/ui/TextLabel.h"
#include "game/services/AppInitManager.h"
#include "tests/game/run/RunTestWorld.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testing::RunTestWorld;

// The game's own house ad network, as the program builds it with house ads on.
struct HouseAdWorld {
    // Members are built in the order they are declared: world becomes null, then t is built with a
    // network whose callback holds a reference to world, and only this body points world at t's
    // own world. The callback therefore must not run while t is being constructed. The reference
    // is to this object's member, so a HouseAdWorld has to stay where it was built.
    HouseAdWorld() : t(network(world)) { world = &t.world; }
    static std::unique_ptr<engine::AdNetwork> network(engine::World*& world) {
        return std::make_unique<engine::HouseAdNetwork>(
            engine::HouseAdNetwork::Mode::Serve, houseAdCatalogue,
            [&world](const engine::HouseAd& ad, engine::HouseAdReport report) {
                // The pointer is read when an ad is presented, not when the callback is made, so
                // it sees the value set at the end of the constructor.
                return presentHouseAd(*world, ad, std::move(report));
            });
    }
    engine::World* world = nullptr;
    RunTestWorld t;
};

// The ad's tag is read at its size in every language: "Anzeige" and "Реклама" fit their place.
TEST(HouseAdScreen, TheTagKeepsItsSizeInEveryLanguage) {
    // A fresh world for each locale, with the language chosen before the ad is presented, so the
    // tag is laid out from the start with that language's text.
    for (const char* locale : {"en", "de", "fr", "es", "ru", "ja", "zh_Hans"}) {
        RunTestWorld t;
        t.world.loadScene("menu");
        t.frames(1);
        ASSERT_TRUE(t.world.system<engine::Localization>()->setSelectedLocale(locale));
        presentHouseAd(t.world, {"id", "Headline", "Body", "Footer"}, {});
        t.frames(1);
        auto* tag = t.find("HouseAdTag")->getComponent<engine::TextLabel>();
        // The shown size may fall below the tag's own size by less than 5 %: a tag of size 20 must
        // show at more than 19.
        EXPECT_GT(tag->shownFontSize(), 0.95f * tag->fontSize()) << locale << ": " << tag->text(); // pixel rounding
    }
}

TEST(HouseAdScreen, TheInterstitialCoversTheGameOverScreenUntilClosedOrFiveSecondsPass) {
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "closed by its button" : "closed by itself");
        HouseAdWorld h;
        RunTestWorld& t = h.t;
        // The capture starts before the run does, because the interstitial is loaded, and its line
        // logged, by the first frame of the run.
        engine::LogCapture log(t.world.log());
        t.startRun();
        t.frames(1);
        EXPECT_TRUE(log.contains("Interstitial ad loaded with response : house ad mission-Egg"));
        Controller::iDie = true;
        t.frames(1);
        ASSERT_TRUE(t.shown("GameOverPanel"));
        ASSERT_TRUE(t.shown("HouseAd"));
        EXPECT_EQ(t.text("HouseAdHeadline"), "New mission");
        EXPECT_EQ(t.text("HouseAdBody"), "Collect 40 eggs on your runs");
        EXPECT_EQ(t.text("HouseAdFooter"), "Reward: 10K gold");
        EXPECT_EQ(t.text("HouseAdCountdown"), "Closes in 5");
        if (byButton) {
            t.click("HouseAdClose");
            t.frames(1);
        } else {
            // With the time scale at 0 only real time can count down. After 4.5 s the remaining
            // half second still reads as 1, and another 0.6 s makes 5.1 s, just past the limit.
            t.world.time().setTimeScale(0); // real time: a paused game does not keep it up
            t.seconds(4.5f);
            EXPECT_EQ(t.text("HouseAdCountdown"), "Closes in 1");
            EXPECT_TRUE(t.shown("HouseAd"));
            t.seconds(0.6f);
        }
        EXPECT_FALSE(t.shown("HouseAd"));
        EXPECT_TRUE(t.shown("GameOverPanel"));
        EXPECT_TRUE(log.errors.empty());
    }
}

TEST(HouseAdScreen, TheAppOpenAdOnTheForegroundReportsItsShowAndTheNextOneLoads) {
    HouseAdWorld h;
    RunTestWorld& t = h.t;
    engine::LogCapture log(t.world.log());
    t.world.loadScene("menu");
    t.frames(2);
    EXPECT_TRUE(log.contains("App open ad loaded with response : house ad mission-Egg"));
    // Losing and regaining focus stands for a trip to the background. The ad loaded above is the
    // one shown on the return.
    t.input->loseFocus();
    t.frames(1);
    t.input->gainFocus();
    t.frames(2);
    ASSERT_TRUE(t.shown("HouseAd"));
    t.click("HouseAdOpen");
    t.click("HouseAdClose");
    t.frames(3);
    const std::vector<std::string> expected = {
        "App State is Background",
        "App State is Foreground",
        "App open ad recorded an impression.",
        "App open ad was clicked.",
        "App open ad full screen content closed.",
        "App open ad loaded with response : house ad mission-Bomb",
    };
    // Only the last six lines are compared, in order, so whatever was logged before the focus was
    // lost does not matter. The next ad is mission-Bomb though the egg mission is still unpaid:
    // loading moves on through the catalogue.
    const std::vector<std::string> tail(log.lines.end() - static_cast<std::ptrdiff_t>(expected.size()),
                                        log.lines.end());
    EXPECT_EQ(tail, expected);
    EXPECT_FALSE(t.shown("HouseAd"));
}

TEST(HouseAdScreen, TheAdsPromoteTheMissionsNotYetPaid) {
    RunTestWorld t;
    const auto all = houseAdCatalogue();
    ASSERT_EQ(all.size(), 23u) << "every mission but the gold bag's";
    EXPECT_EQ(all[0].name, "mission-Egg");
    // Marks the egg mission as paid. The catalogue reads the stored state at each call, so the
    // second list has 23 - 1 = 22 ads and begins with what was second before.
    ProtectedPrefs::SetInt("eg", 1);
    const auto rest = houseAdCatalogue();
    ASSERT_EQ(rest.size(), 22u);
    EXPECT_EQ(rest[0].name, "mission-Bomb");
}

} // namespace
} // namespace game
