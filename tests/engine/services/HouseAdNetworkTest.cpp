// The local ad network: house ads served in turn or every load failing, an app-open ad's reports,
// and the ad service handing every answer and report to the main thread at the next input step.
#include "engine/services/HouseAdNetwork.h"
#include "engine/core/World.h"
#include "engine/services/AdService.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Runs the house ad network against Screen, which plays the part of the display. The callback made
// in network() records each headline and keeps the report object, so a test can signal a click or
// a close itself. The first test calls the network directly and gets its answers inside the call;
// the second goes through AdService, where answers and events arrive during world.runFrame().
struct Screen {
    bool busy = false;
    std::vector<std::string> shown; // headlines
    HouseAdReport report;
};

// The ads are copied into the network's callback, so the caller's list need not outlive the call.
// The screen is held by reference and has to outlive the network.
std::unique_ptr<HouseAdNetwork> network(HouseAdNetwork::Mode mode, Screen& screen, std::vector<HouseAd> ads) {
    return std::make_unique<HouseAdNetwork>(
        mode, [ads] { return ads; },
        [&screen](const HouseAd& ad, HouseAdReport report) {
            // Returning false tells the network that the ad could not open. Nothing is recorded,
            // so shown lists only ads that really appeared.
            if (screen.busy) return false;
            screen.shown.push_back(ad.headline);
            screen.report = std::move(report);
            return true;
        });
}

const std::vector<HouseAd> kTwoAds = {{"a", "First", "", ""}, {"b", "Second", "", ""}};

TEST(HouseAdNetwork, ServesItsAdsInTurnOrFailsEveryLoad) {
    Screen screen;
    auto serving = network(HouseAdNetwork::Mode::Serve, screen, kTwoAds);
    std::vector<std::string> responses;
    // Three loads from two ads, so the third has to come round to the first ad again.
    for (int i = 0; i < 3; ++i) {
        serving->loadInterstitial("unit", {}, [&](std::shared_ptr<InterstitialAd> ad, const AdError* error) {
            ASSERT_TRUE(ad);
            EXPECT_FALSE(error);
            responses.push_back(ad->responseInfo());
            ad->show();
            ad->show(); // shown once only
        });
    }
    EXPECT_EQ(responses, (std::vector<std::string>{"house ad a", "house ad b", "house ad a"}));
    EXPECT_EQ(screen.shown, (std::vector<std::string>{"First", "Second", "First"}));

    struct Case {
        HouseAdNetwork::Mode mode;
        std::vector<HouseAd> ads;
        const char* error;
    } cases[] = {
        {HouseAdNetwork::Mode::FailEveryLoad, kTwoAds, HouseAdNetwork::kLoadsFail},
        {HouseAdNetwork::Mode::Serve, {}, HouseAdNetwork::kNothingToServe},
    };
    for (const Case& c : cases) {
        auto failing = network(c.mode, screen, c.ads);
        int answers = 0;
        failing->loadAppOpen("unit", {}, [&](std::shared_ptr<AppOpenAd> ad, const AdError* error) {
            // The other checks sit inside the callback and would pass unnoticed if it never ran;
            // the count shows that it ran exactly once.
            ++answers;
            EXPECT_FALSE(ad);
            ASSERT_TRUE(error);
            EXPECT_EQ(error->description, c.error);
        });
        EXPECT_EQ(answers, 1);
    }
}

TEST(HouseAdNetwork, AnAppOpenAdReportsItsShowOnTheMainThreadAndFailsASecondShow) {
    Screen screen;
    World world;
    auto& ads = world.addSystem<AdService>(network(HouseAdNetwork::Mode::Serve, screen, kTwoAds));
    std::vector<std::string> events;
    std::shared_ptr<AppOpenAd> loaded;
    // Loads asked from another thread are answered on the main thread all the same.
    std::thread([&] {
        // The thread is joined before loaded is read, and the callback itself waits for runFrame()
        // on the main thread, so the two threads never touch loaded at the same time.
        ads.loadAppOpen("unit", {}, [&](std::shared_ptr<AppOpenAd> ad, const AdError*) { loaded = std::move(ad); });
    }).join();
    EXPECT_FALSE(loaded) << "not inside the call";
    world.runFrame();
    ASSERT_TRUE(loaded);
    AppOpenAdEvents handlers;
    handlers.fullScreenContentOpened = [&] { events.push_back("opened"); };
    handlers.impressionRecorded = [&] { events.push_back("impression"); };
    handlers.clicked = [&] { events.push_back("clicked"); };
    handlers.fullScreenContentClosed = [&] { events.push_back("closed"); };
    handlers.fullScreenContentFailed = [&](const AdError& e) { events.push_back("failed: " + e.description); };
    loaded->setEvents(handlers);

    loaded->show();
    // Only the click and the close are signalled here. The opened and impression events that
    // precede them result from show() itself.
    screen.report.clicked();
    screen.report.closed();
    EXPECT_TRUE(events.empty()) << "reports wait for the next input step";
    world.runFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "clicked", "closed"}));

    events.clear();
    // The same ad again: the show is refused before it reaches the screen, which is why shown
    // still holds one headline.
    loaded->show();
    world.runFrame();
    EXPECT_EQ(events, (std::vector<std::string>{std::string("failed: ") + HouseAdNetwork::kAlreadyShown}));
    EXPECT_EQ(screen.shown.size(), 1u);

    // A fresh ad while another one is on screen cannot open.
    screen.busy = true;
    ads.loadAppOpen("unit", {}, [&](std::shared_ptr<AppOpenAd> ad, const AdError*) { loaded = std::move(ad); });
    world.runFrame();
    events.clear();
    // Handlers belong to a single ad, so the new one needs them set again. It has not been shown
    // yet, so its failure is about the occupied screen and not about a second show.
    loaded->setEvents(handlers);
    loaded->show();
    world.runFrame();
    EXPECT_EQ(events, (std::vector<std::string>{std::string("failed: ") + HouseAdNetwork::kCannotShow}));
}

} // namespace
} // namespace engine
