#pragma once
// The local ad network: it serves the game's own full-screen panels (house ads) instead of paid
// ones, or, set to fail, answers every load with an error, so the game takes its
// no-advertisement path everywhere (the usual setting of tests and headless runs).
//
// A load answers at once with the next ad of the catalogue, in turn. Showing hands the ad to the
// presenter, which puts it on screen and reports the click and the close. A shown app-open ad
// reports opened and an impression at once, then clicked and closed as the presenter says; showing
// it a second time fails to open, as on a real network. House ads earn nothing: no paid reports.
#include "engine/services/AdNetwork.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HouseAd {
    std::string name;     // in the response description: "house ad NAME"
    std::string headline; // "New mission"
    std::string body;     // "Collect 40 eggs"
    std::string footer;   // "Reward: 10K gold"
};

// What a shown house ad tells its network.
struct HouseAdReport {
    std::function<void()> clicked;
    std::function<void()> closed; // once
};

class HouseAdNetwork final : public AdNetwork {
public:
    enum class Mode { Serve, FailEveryLoad };
    // The ads to serve, asked at every load (what the game promotes may change meanwhile).
    using Catalogue = std::function<std::vector<HouseAd>()>;
    // Puts the ad on screen; false when it cannot be shown now (another ad is on screen).
    using Presenter = std::function<bool(const HouseAd& ad, HouseAdReport report)>;

    static constexpr const char* kLoadsFail = "no fill: the local ad network is set to fail every load";
    static constexpr const char* kNothingToServe = "no fill: the local ad network has no house ads";
    static constexpr const char* kAlreadyShown = "the ad has already been shown";
    static constexpr const char* kCannotShow = "another ad is on screen";

    HouseAdNetwork(Mode mode, Catalogue catalogue, Presenter presenter);

    void loadInterstitial(const std::string& adUnitId, const AdRequest& request, InterstitialDone done) override;
    void loadAppOpen(const std::string& adUnitId, const AdRequest& request, AppOpenDone done) override;

private:
    // The next ad in turn, or the error why there is none.
    const AdError* pick(HouseAd& ad);

    Mode mode_;
    Catalogue catalogue_;
    Presenter presenter_;
    std::size_t next_ = 0;
    AdError error_;
};

} // namespace engine
