#pragma once
// The ad network of a build without one: every load fails with the same error, so the game takes
// its no-advertisement path everywhere.
#include "engine/services/AdNetwork.h"

namespace engine {

class LocalAdNetwork final : public AdNetwork {
public:
    static constexpr const char* kNoNetwork = "no ad network is available in this build";

    void loadInterstitial(const std::string& adUnitId, const AdRequest& request, InterstitialDone done) override;
};

} // namespace engine
