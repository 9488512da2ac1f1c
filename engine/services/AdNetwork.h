#pragma once
// A mobile ad network as the game uses it: load an interstitial for an ad-unit identifier and get
// one answer back, either the loaded ad or an error, each with a printable description. A network
// may answer on any thread; AdService hands the answers to the main thread.
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct AdRequest {}; // the game always sends an empty request

struct AdError {
    std::string description;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual std::string responseInfo() const = 0;
    virtual void show() = 0;
};

class AdNetwork {
public:
    // Exactly one of ad and error is set.
    using InterstitialDone = std::function<void(std::shared_ptr<InterstitialAd> ad, const AdError* error)>;

    virtual ~AdNetwork() = default;
    virtual void loadInterstitial(const std::string& adUnitId, const AdRequest& request, InterstitialDone done) = 0;
};

} // namespace engine
