/*
 * Starts the push service, then keeps an app-open ad loaded and shows it when the app comes to the
 * foreground. A loaded ad is stored in openAds and given its event handlers; closing it, or
 * failing to open it, requests the next one. Callbacks hold a Ref to the component, so those that
 * come after its destruction do nothing.
 */
#include "game/services/AppInitManager.h"

#include "engine/core/World.h"
#include "engine/services/AdService.h"
#include "engine/services/PushService.h"

namespace game {

// Both identifiers are read in onCreate, and this one again at each reload, so they have to be set
// before the component is created.
std::string AppInitManager::openAdsId;
std::string AppInitManager::pushAppId;

void AppInitManager::onCreate() {
    if (auto* push = world().system<engine::PushService>()) push->initialize(pushAppId);
    LoadOpenAds();
    if (auto* states = world().system<engine::AppStateNotifications>()) {
        engine::Ref<AppInitManager> self(this);
        appStateListener_ = states->addListener([self](engine::AppState state) {
            if (AppInitManager* alive = self.get()) alive->OnAppStateChanged(state);
        });
    }
}

void AppInitManager::onDestroy() {
    // The handle kept from addListener names the listener to take off.
    if (auto* states = world().system<engine::AppStateNotifications>()) states->removeListener(appStateListener_);
}

void AppInitManager::LoadOpenAds() {
    engine::Ref<AppInitManager> self(this);
    auto done = [self](std::shared_ptr<engine::AppOpenAd> ad, const engine::AdError* error) {
        if (AppInitManager* alive = self.get()) alive->openAdLoaded(std::move(ad), error);
    };
    // Without an ad service the same callback is called at once with an error, so both cases end
    // in openAdLoaded and are logged there.
    if (auto* ads = world().system<engine::AdService>()) {
        ads->loadAppOpen(openAdsId, engine::AdRequest{}, done);
    } else {
        const engine::AdError none{"no ad service"};
        done(nullptr, &none);
    }
}

// A failed load keeps the ad of an earlier success referenced.
void AppInitManager::openAdLoaded(std::shared_ptr<engine::AppOpenAd> ad, const engine::AdError* error) {
    // Either sign of failure is enough: a missing ad or an error. No new attempt is made from
    // here.
    if (!ad || error) {
        log().error("app open ad failed to load an ad with error : " + (error ? error->description : std::string()));
        return;
    }
    log().info("App open ad loaded with response : " + ad->responseInfo());
    // Loading does not show the ad; it waits here for the next change to the foreground. Storing
    // it comes first because the opened handler compares against openAds.
    openAds = std::move(ad);
    RegisterEventHandlers(*openAds);
}

void AppInitManager::ShowOpenAds() {
    if (openAds) openAds->show();
}

void AppInitManager::OnAppStateChanged(engine::AppState state) {
    log().info(std::string("App State is ") + engine::appStateName(state));
    if (state == engine::AppState::Foreground) ShowOpenAds();
}

// The handlers are stored in the ad itself, so they keep a plain pointer to it: a shared one would
// make the ad hold itself alive. That pointer is compared, not followed.
void AppInitManager::RegisterEventHandlers(engine::AppOpenAd& ad) {
    engine::Ref<AppInitManager> self(this);
    // The reports come on the ad's own schedule; this component may be gone by then.
    auto logged = [self](std::string text) {
        return [self, text = std::move(text)] {
            if (AppInitManager* alive = self.get()) alive->log().info(text);
        };
    };
    engine::AppOpenAdEvents events;
    const engine::AppOpenAd* shown = &ad;
    // A second reference is taken while the ad is on screen, because a reload may replace openAds
    // before the ad has finished closing.
    events.fullScreenContentOpened = [self, shown] {
        if (AppInitManager* alive = self.get(); alive && alive->openAds.get() == shown)
            alive->onScreen_ = alive->openAds;
    };
    events.paid = [self](std::int64_t value, const std::string& currencyCode) {
        if (AppInitManager* alive = self.get())
            alive->log().info("App open ad paid " + std::to_string(value) + " " + currencyCode + ".");
    };
    events.impressionRecorded = logged("App open ad recorded an impression.");
    events.clicked = logged("App open ad was clicked.");
    // The next ad is requested first, and the closed one is released after that. The comparison
    // leaves onScreen_ alone if it already holds a different ad.
    events.fullScreenContentClosed = [self, shown] {
        if (AppInitManager* alive = self.get()) {
            alive->log().info("App open ad full screen content closed.");
            alive->LoadOpenAds();
            if (alive->onScreen_.get() == shown) alive->onScreen_.reset();
        }
    };
    // An ad that could not open is of no further use, so a replacement is requested, as after a
    // close.
    events.fullScreenContentFailed = [self](const engine::AdError& error) {
        if (AppInitManager* alive = self.get()) {
            alive->log().error("App open ad failed to open full screen content with error : " + error.description);
            alive->LoadOpenAds();
        }
    };
    ad.setEvents(std::move(events));
}

} // namespace game
