#pragma once
// Initialises the push service once and keeps an app-open ad loaded: one is asked for at creation
// and again after each display and each failed display, and shown when the application comes back
// to the foreground. Placed once, on an object kept across scene loads, so it hears the
// application's state in every scene.
#include "engine/core/Component.h"
#include "engine/services/AppStateNotifications.h"

#include <memory>
#include <string>

namespace engine {
class AppOpenAd;
struct AdError;
} // namespace engine

namespace game {

class AppInitManager : public engine::Component {
public:
    static std::string openAdsId; // the app-open ad-unit identifier, from the settings
    static std::string pushAppId; // the push application identifier, from the settings

    std::shared_ptr<engine::AppOpenAd> openAds; // the ad ready to be shown; none until one loads

    void onCreate() override;
    void onDestroy() override;

    void LoadOpenAds();
    void ShowOpenAds();
    void OnAppStateChanged(engine::AppState state);
    void RegisterEventHandlers(engine::AppOpenAd& ad);

private:
    void openAdLoaded(std::shared_ptr<engine::AppOpenAd> ad, const engine::AdError* error);

    // The ad on screen, held until it reports its close: a load that replaces `openAds` meanwhile
    // (after a second show failed while it was up) must not take its close away.
    std::shared_ptr<engine::AppOpenAd> onScreen_;
    int appStateListener_ = 0;
};

} // namespace game
