#pragma once
// The ads' settings (the "ads" section of the settings file).
#include <string>

namespace game {

struct AdSettings {
    // Which ad network the windowed game uses: "house" (the game's own panels) or "failing" (every
    // load fails). Headless runs use "failing" unless the command line says otherwise.
    std::string network = "failing";
    std::string interstitialId; // the interstitial's ad-unit identifier, into GameControll::interstitialId
    std::string appOpenId;      // the app-open ad's ad-unit identifier, into AppInitManager::openAdsId
    std::string videoGameId;    // the video-ad service's game identifier, 7 digits
};

} // namespace game
