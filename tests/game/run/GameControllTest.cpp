// The run controller in the run scene, headless: labels, the revive offer, game over, banking of
// coins and the best distance, pause, restart and the interstitial.
#include "engine/services/AdService.h"
#include "engine/ui/Image.h"
#include "tests/game/run/RunTestWorld.h"

namespace game {
namespace {

using testing::RunTestWorld;

// Dies where it stands at the given distance: the next frame's run controller sees the death.
void dieAt(RunTestWorld& t, float distance) {
    // The distance is set together with the death flag, so the frame that handles the death scores
    // exactly this value. A dead runner adds nothing to it, which lets the tests compare the
    // stored best for equality.
    Controller::Distance = distance;
    Controller::iDie = true;
    t.frames(1);
}

TEST(GameControll, FirstFrameShowsZeroScoreAndCoins) {
    RunTestWorld t;
    ProtectedPrefs::SetInt("Potatos", 3);
    t.startRun();
    EXPECT_EQ(t.text("distance"), "00000000");
    EXPECT_EQ(t.text("coine"), "0");
    EXPECT_EQ(t.text("potatoCount"), "3");
    // 1234.2 becomes 1234.21, is rounded to 1234 and multiplied by ten, then padded with zeros to
    // eight digits.
    Controller::Distance = 1234.2f; // the frame adds a hundredth
    t.frames(1);
    EXPECT_EQ(t.text("distance"), "00012340");
}

TEST(GameControll, StarsAtTheBoundaries) {
    // The first star needs more than 10 and the third more than 100; exactly 10 and exactly 100
    // still fall below those steps. The score is the rounded distance times ten, with halves going
    // up: 10.5 gives 11 and so 110.
    struct Case {
        float distance;
        int stars;
        const char* score;
    } cases[] = {{10, 0, "100"}, {10.5f, 1, "110"}, {50, 1, "500"}, {100, 2, "1000"}, {100.5f, 3, "1010"}};
    for (const Case& k : cases) {
        RunTestWorld t;
        t.startRun();
        dieAt(t, k.distance);
        ASSERT_TRUE(t.shown("GameOverPanel"));
        int shown = 0;
        for (int i = 0; i < 3; ++i) shown += t.shown("starsRate" + std::to_string(i)) ? 1 : 0;
        EXPECT_EQ(shown, k.stars) << k.distance;
        // The count alone would also accept a single star in the wrong place.
        EXPECT_EQ(t.shown("starsRate0"), k.stars >= 1) << "the first stars are the ones shown";
        EXPECT_EQ(t.text("goScore"), k.score) << k.distance;
    }
}

TEST(GameControll, DeathWithoutLivesIsGameOverAtOnceAndBanksTheCoins) {
    RunTestWorld t;
    // No lives are stored here, so the death skips the revive offer and banks 100 + 7 in the same
    // frame.
    ProtectedPrefs::SetInt("Coins", 100);
    t.startRun();
    GameControll::coin = 7;
    dieAt(t, 20);
    EXPECT_TRUE(t.shown("GameOverPanel"));
    EXPECT_FALSE(t.shown("SaveLifePanel"));
    EXPECT_FALSE(t.shown("MainMenuPanel"));
    EXPECT_FALSE(t.shown("powerPanel"));
    EXPECT_EQ(ProtectedPrefs::GetInt("Coins"), 107);
    EXPECT_EQ(t.text("goCoin"), "7");
    // The game over screen stays up for many more frames; banking on each of them would add the 7
    // again.
    t.seconds(3);
    EXPECT_EQ(ProtectedPrefs::GetInt("Coins"), 107) << "banked once";
}

TEST(GameControll, ReviveOfferTakesALifeAndTheRunGoesOn) {
    RunTestWorld t;
    ProtectedPrefs::SetInt("Potatos", 2);
    t.startRun();
    // The run goes on for three seconds after the revive, so the track is emptied to keep an
    // obstacle from ending it.
    t.clearTrack();
    dieAt(t, 20);
    t.frames(1);
    EXPECT_TRUE(t.shown("SaveLifePanel"));
    EXPECT_FALSE(t.shown("GameOverPanel"));
    t.seconds(1);
    // One second of the two leaves half the bar; the tolerance covers the frames that ran before
    // the measured second.
    EXPECT_NEAR(t.run().sl->fillAmount(), 0.5f, 0.02f) << "the countdown empties over 2 s";

    t.click("saveButton");
    EXPECT_EQ(ProtectedPrefs::GetInt("Potatos"), 1);
    EXPECT_EQ(t.text("potatoCount"), "1");
    EXPECT_FALSE(Controller::iDie);
    EXPECT_TRUE(GameControll::SaveMe);
    EXPECT_FALSE(t.shown("SaveLifePanel"));
    EXPECT_TRUE(t.shown("MainMenuPanel"));
    // The bar is full again, ready for another offer.
    EXPECT_EQ(t.run().sl->fillAmount(), 1);
    const float distance = Controller::Distance;
    t.seconds(3);
    EXPECT_GT(Controller::Distance, distance);
    EXPECT_FALSE(t.shown("GameOverPanel"));
}

TEST(GameControll, ReviveOfferRunsOutIntoGameOverKeepingTheLives) {
    RunTestWorld t;
    ProtectedPrefs::SetInt("Potatos", 2);
    t.startRun();
    dieAt(t, 20);
    // The two checks stand on either side of the two-second limit, at 1.9 and 2.1 s.
    t.seconds(1.9f);
    EXPECT_TRUE(t.shown("SaveLifePanel"));
    EXPECT_FALSE(t.shown("GameOverPanel"));
    t.seconds(0.2f);
    EXPECT_FALSE(t.shown("SaveLifePanel"));
    EXPECT_TRUE(t.shown("GameOverPanel"));
    EXPECT_TRUE(GameControll::loadS);
    // Only accepting the offer costs a life; letting it run out leaves both.
    EXPECT_EQ(ProtectedPrefs::GetInt("Potatos"), 2);
}

TEST(GameControll, PausingFreezesTheReviveCountdown) {
    RunTestWorld t;
    ProtectedPrefs::SetInt("Potatos", 1);
    t.startRun();
    dieAt(t, 20);
    t.seconds(1);
    t.run().isPause();
    EXPECT_TRUE(GameControll::pause);
    EXPECT_EQ(t.world.time().timeScale(), 0);
    // With the time scale at 0 these five seconds do not count. The offer has used 1 s before the
    // pause and reaches 1.9 s, then 2.1 s, after it.
    t.seconds(5);
    EXPECT_TRUE(t.shown("SaveLifePanel"));
    t.run().isContinue();
    t.seconds(0.9f);
    EXPECT_TRUE(t.shown("SaveLifePanel"));
    t.seconds(0.2f);
    EXPECT_TRUE(t.shown("GameOverPanel"));
}

TEST(GameControll, BestDistanceIsStoredAndShownWithoutBlinkingBelowFifty) {
    RunTestWorld t;
    ProtectedPrefs::SetFloat("HighScore", 30);
    t.startRun();
    auto* label = t.find("distance")->getComponent<engine::TextLabel>();
    // 40 beats the stored 30, but a new best below fifty leaves the label white.
    Controller::Distance = 40;
    t.seconds(1);
    EXPECT_EQ(label->color, glm::vec4(1, 1, 1, 1));
    dieAt(t, 40);
    EXPECT_EQ(ProtectedPrefs::GetFloat("HighScore"), 40);
    EXPECT_EQ(t.text("goBScore"), "400");
    EXPECT_EQ(t.text("goScore"), "400");
}

TEST(GameControll, BestScoreShowsTheRunWhenNothingWasStoredAndKeepsABetterOne) {
    {
        RunTestWorld t;
        t.startRun();
        // A run of 0 is no improvement on a missing best, so no key is written.
        dieAt(t, 0);
        EXPECT_FALSE(ProtectedPrefs::HasKey("HighScore"));
        EXPECT_EQ(t.text("goBScore"), "0") << "no score yet is 0, not 00";
    }
    {
        RunTestWorld t;
        ProtectedPrefs::SetFloat("HighScore", 75);
        t.startRun();
        dieAt(t, 60);
        EXPECT_EQ(ProtectedPrefs::GetFloat("HighScore"), 75);
        EXPECT_EQ(t.text("goBScore"), "750");
    }
}

// Distances past what a label can hold (a script's, a hand-edited store's) show at the limit
// instead of a wrapped negative score, and the stored best never goes past it either.
TEST(GameControll, ScoresOutOfRangeShowAndStoreAtTheLimit) {
    // Distances are capped at 9,999,999, which times ten just fills the eight digits of the label.
    // The cap applies to what a run stores, not to what is there already: a stored 1e7 stays,
    // since the capped 12,345,678 does not beat it, and only its display is limited. 9,999,998 is
    // below the cap and passes unchanged.
    struct Case {
        float distance;
        float storedBest; // negative: none stored
        const char* runLabel;
        const char* score;
        const char* best;
        float bestAfter;
    } cases[] = {
        {1e20f, -1, "99999990", "99999990", "99999990", 9'999'999},
        {3e38f, 50, "99999990", "99999990", "99999990", 9'999'999},
        {40, 3.4e38f, "00000400", "400", "99999990", 3.4e38f}, // kept as stored, shown at the limit
        {12'345'678, 1e7f, "99999990", "99999990", "99999990", 1e7f},
        {9'999'998, 0, "99999980", "99999980", "99999980", 9'999'998},
    };
    for (const Case& c : cases) {
        RunTestWorld t;
        if (c.storedBest >= 0) ProtectedPrefs::SetFloat("HighScore", c.storedBest);
        t.startRun();
        Controller::Distance = c.distance;
        // The hundredth added in this frame cannot change the label: 40.01 still rounds to 40, and
        // near ten million neighbouring floats are a whole unit apart, so the addition is lost.
        t.frames(1);
        EXPECT_EQ(t.text("distance"), c.runLabel) << c.distance;
        dieAt(t, c.distance);
        ASSERT_TRUE(t.shown("GameOverPanel"));
        EXPECT_EQ(t.text("goScore"), c.score) << c.distance;
        EXPECT_EQ(t.text("goBScore"), c.best) << c.distance;
        EXPECT_EQ(ProtectedPrefs::GetFloat("HighScore"), c.bestAfter) << c.distance;
    }
}

// Gold and lives stop at the largest 32-bit count instead of wrapping to a negative balance.
TEST(GameControll, BankedGoldStopsAtItsLimit) {
    // 2147483600 + 100 would pass the maximum by 53. The second row overflows by as much as two
    // counts can, and the last shows that a negative balance is added to as it is, not reset to
    // zero.
    struct Case {
        int stored, runCoins, banked;
    } cases[] = {{2147483600, 100, 2147483647}, {2147483647, 2147483647, 2147483647}, {-5, 3, -2}};
    for (const Case& c : cases) {
        RunTestWorld t;
        ProtectedPrefs::SetInt("Coins", c.stored);
        t.startRun();
        // Set after the start, because a new run begins with its coins at 0.
        GameControll::coin = c.runCoins;
        dieAt(t, 20);
        ASSERT_TRUE(t.shown("GameOverPanel"));
        EXPECT_EQ(ProtectedPrefs::GetInt("Coins"), c.banked) << c.stored << " + " << c.runCoins;
    }
}

TEST(GameControll, NewBestBlinksRedAndWhiteThenStaysYellow) {
    RunTestWorld t;
    t.startRun();
    auto* label = t.find("distance")->getComponent<engine::TextLabel>();
    const glm::vec4 red{1, 0, 0, 1}, white{1, 1, 1, 1}, yellow{1, 0.92f, 0.016f, 1};
    // With no best stored, 51 is a new best and past fifty, so the blinking starts.
    Controller::Distance = 51;
    // Times are seconds since the blinking began. The loop advances only by the difference to the
    // step before, for example 0.75 s from 0.5 to 1.25.
    struct Step {
        float at;
        glm::vec4 color;
    } steps[] = {{0.5f, red}, {1.25f, white}, {1.75f, red}, {2.25f, white}, {2.6f, yellow}, {5, yellow}};
    float elapsed = 0;
    for (const Step& s : steps) {
        t.seconds(s.at - elapsed);
        elapsed = s.at;
        EXPECT_EQ(label->color, s.color) << "at " << s.at;
    }
    EXPECT_TRUE(t.run().changeScorecolor);
}

// Its labels and panels are the run screens' to wire; without them the run stops at creation.
TEST(GameControll, ARunControllerWithoutItsScreensStopsNamingTheMissingField) {
    RunTestWorld t;
    // The statement runs in a child process, so the abort does not end the test program. The
    // pattern is matched against the error output and leaves the line number open, so edits to the
    // source file do not break it.
    EXPECT_DEATH(
        t.world.createObject("GameControll").addComponent<GameControll>(),
        R"(^lanerunner: not wired: GameControll\.coine \(object "GameControll"\) \(game/run/GameControll\.cpp:[0-9]+\))");
}

TEST(GameControll, FailedInterstitialIsLoggedAndGameOverStillCompletes) {
    RunTestWorld t;
    // Attached before the run starts, so that the message about the failed load is caught.
    engine::LogCapture log(t.world.log());
    ProtectedPrefs::SetInt("Coins", 5);
    t.startRun();
    t.frames(1);
    EXPECT_TRUE(log.contains(
        "interstitial ad failed to load an ad with error : no fill: the local ad network is set to fail every load"));
    // The failed load is reported as a single error and the run carries on; the death below still
    // banks 5 + 2 and stores the 120.
    EXPECT_EQ(log.errors.size(), 1u);
    GameControll::coin = 2;
    dieAt(t, 120);
    EXPECT_TRUE(t.shown("GameOverPanel"));
    EXPECT_EQ(ProtectedPrefs::GetInt("Coins"), 7);
    EXPECT_EQ(ProtectedPrefs::GetFloat("HighScore"), 120);
}

// Counts its showings in an integer owned by the test, which must outlive the ad.
class FakeAd : public engine::InterstitialAd {
public:
    explicit FakeAd(int& shows) : shows_(shows) {}
    std::string responseInfo() const override { return "fake response"; }
    void show() override { ++shows_; }

private:
    int& shows_;
};

class FakeNetwork : public engine::AdNetwork {
public:
    explicit FakeNetwork(int& shows) : shows_(shows) {}
    void loadInterstitial(const std::string& id, const engine::AdRequest&, InterstitialDone done) override {
        requested = id;
        // Answers before the load call returns, with an ad and no error, so the success path needs
        // no waiting.
        done(std::make_shared<FakeAd>(shows_), nullptr);
    }
    void loadAppOpen(const std::string&, const engine::AdRequest&, AppOpenDone done) override {
        // The error lives on this stack frame, so the pointer handed to the callback is valid only
        // during that call.
        const engine::AdError none{"no app-open ads here"};
        done(nullptr, &none);
    }
    // Static because the world takes ownership of the network and the test keeps no pointer to it;
    // the last requested id can then be read through the class.
    static inline std::string requested;

private:
    int& shows_;
};

TEST(GameControll, LoadedInterstitialIsShownOnceAtGameOver) {
    // A world with a network that loads.
    int shows = 0;
    // The counter is declared before the world, so it is destroyed after it and the references
    // held by the network and its ad stay valid.
    RunTestWorld t(std::make_unique<FakeNetwork>(shows));
    engine::World& w = t.world;
    engine::LogCapture log(w.log());
    w.loadScene("main");
    w.runFrame();
    w.runFrame();
    EXPECT_EQ(FakeNetwork::requested, GameControll::interstitialId);
    EXPECT_FALSE(GameControll::interstitialId.empty());
    EXPECT_TRUE(log.contains("Interstitial ad loaded with response : fake response"));
    // Loading alone must not show the ad; that waits for the end of the run.
    EXPECT_EQ(shows, 0);
    Controller::iDie = true;
    // Many frames pass after the death, so an ad shown on each of them would count far above 1.
    for (int i = 0; i < 120; ++i) w.runFrame();
    EXPECT_EQ(shows, 1);
}

TEST(GameControll, RestartAndMenuReloadScenesAndANewRunUnpauses) {
    RunTestWorld t;
    t.startRun();
    GameControll::coin = 4;
    t.click("isPause");
    EXPECT_TRUE(t.shown("PausePanel"));
    EXPECT_TRUE(GameControll::pause);
    // Restarted while paused on purpose: the pause flag and the coins are static and outlive the
    // scene, so the new run has to reset them and the time scale itself.
    t.click("isRestart");
    t.frames(1);
    EXPECT_EQ(t.world.sceneName(), "main");
    EXPECT_FALSE(GameControll::pause);
    EXPECT_EQ(GameControll::coin, 0);
    EXPECT_EQ(t.world.time().timeScale(), 1);
    EXPECT_FALSE(t.shown("PausePanel"));

    // Pausing once more shows that the buttons of the reloaded scene work on the new run
    // controller.
    t.click("isPause");
    t.click("isContinue");
    EXPECT_FALSE(GameControll::pause);
    EXPECT_FALSE(t.shown("PausePanel"));
    dieAt(t, 5);
    t.click("isMainMenu");
    t.frames(1);
    EXPECT_EQ(t.world.sceneName(), "menu");
}

} // namespace
} // namespace game
