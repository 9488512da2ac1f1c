// AppInitManager on the menu: the push service initialised once, an app-open ad kept loaded (a
// failed load only logged, a new load replacing the ad only when it succeeds), every report of the
// ad logged, and the application's state logged with the ad shown on coming to the foreground.
#include "game/services/AppInitManager.h"
#include "tests/game/run/RunTestWorld.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

using testing::RunTestWorld;

// Drives AppInitManager in a loaded menu scene against a scripted ad network, then compares log
// lines, load counts and the ad it holds. MenuWorld builds the world around ScriptedAds, which
// answers each load from the AdScript it shares with the test, so the test can read the ids asked
// for and reach every ad made. The fake ads only count shows and keep the callbacks given to them,
// so a close, a click or a failed show happens only when a test calls it through events. Tests
// then run frames before checking the reaction.
class FakeAppOpenAd : public engine::AppOpenAd {
public:
    explicit FakeAppOpenAd(std::string adName) : name(std::move(adName)) {}
    std::string responseInfo() const override { return "response " + name; }
    void setEvents(engine::AppOpenAdEvents e) override { events = std::move(e); }
    void show() override { ++shows; }

    std::string name;
    int shows = 0;
    engine::AppOpenAdEvents events;
};

// App-open loads succeed or fail as `outcomes` says, in turn (failing once it runs out).
struct AdScript {
    std::deque<bool> outcomes;
    // Shares ownership of each ad, so a test's reference to ad1 stays valid after the manager has
    // replaced it with ad2.
    std::vector<std::shared_ptr<FakeAppOpenAd>> made;
    // Counts failed requests too, so it can run ahead of made.size(): outcomes true, false, true
    // give 3 loads and 2 ads.
    int loads = 0;
    std::vector<std::string> ids;
};

class ScriptedAds : public engine::AdNetwork {
public:
    explicit ScriptedAds(std::shared_ptr<AdScript> script) : script_(std::move(script)) {}
    void loadInterstitial(const std::string&, const engine::AdRequest&, InterstitialDone done) override {
        // The error lives on this stack frame and done runs before the return, so the pointer is
        // good only during the callback.
        const engine::AdError none{"no interstitials here"};
        done(nullptr, &none);
    }
    void loadAppOpen(const std::string& id, const engine::AdRequest&, AppOpenDone done) override {
        ++script_->loads;
        script_->ids.push_back(id);
        // Emptiness is tested before both front() and pop_front(), since either is undefined on an
        // empty deque.
        const bool loads = !script_->outcomes.empty() && script_->outcomes.front();
        if (!script_->outcomes.empty()) script_->outcomes.pop_front();
        if (!loads) {
            const engine::AdError error{"no network"};
            return done(nullptr, &error);
        }
        // Numbered before the push and by successes alone, so the ad after a failed load is still
        // ad2, not ad3.
        auto ad = std::make_shared<FakeAppOpenAd>("ad" + std::to_string(script_->made.size() + 1));
        script_->made.push_back(ad);
        done(ad, nullptr);
    }

private:
    std::shared_ptr<AdScript> script_;
};

struct MenuWorld {
    explicit MenuWorld(std::deque<bool> outcomes)
        : script(std::make_shared<AdScript>(AdScript{std::move(outcomes), {}, 0, {}})),
          t(std::make_unique<ScriptedAds>(script)), log(t.world.log()) {
        t.world.loadScene("menu");
        t.frames(2); // built, then the first answer delivered
    }
    AppInitManager& manager() { return *t.world.findComponent<AppInitManager>(true); }
    std::string openAd() { return manager().openAds ? manager().openAds->responseInfo() : "none"; }
    void focus(bool gained) {
        gained ? t.input->gainFocus() : t.input->loseFocus();
        t.frames(1);
    }
    // The log lines since the last call.
    std::vector<std::string> newLines() {
        // Returns everything past the mark and moves the mark to the end. The first call therefore
        // yields the start-up lines as well, which is why tests call it once and drop the result
        // before the part they check.
        std::vector<std::string> lines(log.lines.begin() + static_cast<std::ptrdiff_t>(seen), log.lines.end());
        seen = log.lines.size();
        return lines;
    }

    // Members are built in this order: the script must exist before the world's ad network takes
    // it, and the world before the capture attaches to its log. Destruction runs in reverse, so
    // the capture goes before the world.
    std::shared_ptr<AdScript> script;
    RunTestWorld t;
    engine::LogCapture log;
    std::size_t seen = 0;
};

TEST(AppInitManager, WithNoNetworkTheLoadFailsOnceAndNothingIsShownLater) {
    // An empty script makes every load fail, so a retry at any point would show up as a second
    // load.
    MenuWorld m({});
    EXPECT_EQ(m.log.errors, (std::vector<std::string>{"app open ad failed to load an ad with error : no network"}));
    EXPECT_TRUE(m.log.contains("Push notifications initialised for application " + AppInitManager::pushAppId));
    EXPECT_EQ(m.script->ids, (std::vector<std::string>{AppInitManager::openAdsId}));
    m.newLines();
    m.manager().ShowOpenAds(); // no ad: nothing
    m.focus(false);
    m.focus(true);
    m.t.frames(30);
    EXPECT_EQ(m.newLines(), (std::vector<std::string>{"App State is Background", "App State is Foreground"}));
    EXPECT_EQ(m.script->loads, 1) << "no retry";
    EXPECT_EQ(m.openAd(), "none");
}

TEST(AppInitManager, TheAdShowsOnTheForegroundAndEachCloseOrFailedShowLoadsAnother) {
    MenuWorld m({true, false, true});
    EXPECT_TRUE(m.log.contains("App open ad loaded with response : response ad1"));
    EXPECT_TRUE(m.log.errors.empty());
    // Refers to the ad itself, not to its slot in made, so later pushes to that vector don't
    // disturb it.
    auto& first = *m.script->made[0];
    m.newLines();

    m.focus(false);
    EXPECT_EQ(m.newLines(), (std::vector<std::string>{"App State is Background"}));
    EXPECT_EQ(first.shows, 0) << "the background is only logged";
    m.focus(true);
    EXPECT_EQ(m.newLines(), (std::vector<std::string>{"App State is Foreground"}));
    EXPECT_EQ(first.shows, 1);

    // The fake's show() raises no event, so the close is reported by hand; it triggers load 2,
    // which the script fails.
    first.events.fullScreenContentClosed();
    m.t.frames(2);
    EXPECT_EQ(m.newLines(), (std::vector<std::string>{"App open ad full screen content closed.",
                                                      "app open ad failed to load an ad with error : no network"}));
    EXPECT_EQ(m.script->loads, 2);
    EXPECT_EQ(m.openAd(), "response ad1") << "a failed load keeps the ad it had";

    first.events.fullScreenContentFailed(engine::AdError{"already shown"});
    m.t.frames(2);
    EXPECT_EQ(m.newLines(),
              (std::vector<std::string>{"App open ad failed to open full screen content with error : already shown",
                                        "App open ad loaded with response : response ad2"}));
    EXPECT_EQ(m.openAd(), "response ad2");
}

TEST(AppInitManager, EveryReportOfTheAdIsLoggedAsItsOwnLine) {
    MenuWorld m({true});
    auto& events = m.script->made[0]->events;
    struct Case {
        std::function<void()> report;
        std::vector<std::string> lines;
    } cases[] = {
        {[&] { events.paid(1234, "EUR"); }, {"App open ad paid 1234 EUR."}},
        {[&] { events.impressionRecorded(); }, {"App open ad recorded an impression."}},
        {[&] { events.clicked(); }, {"App open ad was clicked."}},
        {[&] {
             // The opened callback may be left unset, and calling an empty std::function throws.
             // Set or not, no line is expected.
             if (events.fullScreenContentOpened) events.fullScreenContentOpened();
         },
         {}},
    };
    m.newLines();
    for (const Case& c : cases) {
        c.report();
        m.t.frames(1);
        EXPECT_EQ(m.newLines(), c.lines);
    }
    // Still the start-up load: none of these reports asks for another ad, unlike a close or a
    // failed show.
    EXPECT_EQ(m.script->loads, 1);
}

// Placed once, at the first menu, and kept: it hears the application in the run too.
TEST(AppInitManager, IsPlacedOnceAndHearsTheApplicationInEveryScene) {
    MenuWorld m({});
    m.t.startRun();
    m.t.world.loadScene("menu");
    m.t.frames(2);
    EXPECT_EQ(m.t.world.findComponents<AppInitManager>(true).size(), 1u);
    EXPECT_EQ(m.script->loads, 1);
    int pushes = 0;
    // Counted rather than looked up with contains(), which could not tell one initialisation from
    // two.
    for (const auto& line : m.log.lines) pushes += line.starts_with("Push notifications initialised") ? 1 : 0;
    EXPECT_EQ(pushes, 1);
    m.t.startRun();
    m.newLines();
    m.focus(false);
    EXPECT_TRUE(m.log.contains("App State is Background"));
}

} // namespace
} // namespace game
