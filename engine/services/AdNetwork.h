#pragma once
// A mobile ad network as the game uses it: load an interstitial or an app-open ad for an ad-unit
// identifier and get one answer back, either the loaded ad or an error, each with a printable
// description; show a loaded ad. An app-open ad also reports what happens to it once shown. A
// network may answer and report on any thread; AdService hands everything to the main thread.
#include <cstdint>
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

// What a shown app-open ad reports; a handler left empty is not called.
struct AppOpenAdEvents {
    std::function<void(std::int64_t value, const std::string& currencyCode)> paid;
    std::function<void()> impressionRecorded;
    std::function<void()> clicked;
    std::function<void()> fullScreenContentOpened;
    std::function<void()> fullScreenContentClosed;
    std::function<void(const AdError& error)> fullScreenContentFailed;
};

class AppOpenAd {
public:
    virtual ~AppOpenAd() = default;
    virtual std::string responseInfo() const = 0;
    virtual void setEvents(AppOpenAdEvents events) = 0;
    virtual void show() = 0;
};

class AdNetwork {
public:
    // Exactly one of ad and error is set.
    using InterstitialDone = std::function<void(std::shared_ptr<InterstitialAd> ad, const AdError* error)>;
    using AppOpenDone = std::function<void(std::shared_ptr<AppOpenAd> ad, const AdError* error)>;

    virtual ~AdNetwork() = default;
    virtual void loadInterstitial(const std::string& adUnitId, const AdRequest& request, InterstitialDone done) = 0;
    virtual void loadAppOpen(const std::string& adUnitId, const AdRequest& request, AppOpenDone done) = 0;
};

} // namespace engine
