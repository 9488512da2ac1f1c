/*
 * Refuses each interstitial load before the call returns.
 */
#include "engine/services/LocalAdNetwork.h"

namespace engine {

void LocalAdNetwork::loadInterstitial(const std::string& /*adUnitId*/, const AdRequest& /*request*/,
                                      InterstitialDone done) {
    // Lives on the stack, so the pointer is valid only during done().
    const AdError error{kNoNetwork};
    done(nullptr, &error);
}

} // namespace engine
