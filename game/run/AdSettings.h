#pragma once
// The ads' settings (the "ads" section of the settings file).
#include <string>

namespace game {

struct AdSettings {
    std::string interstitialId; // the interstitial's ad-unit identifier, into GameControll::interstitialId
};

} // namespace game
