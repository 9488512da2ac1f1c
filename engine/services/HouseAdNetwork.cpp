/*
 * Serves house ads from a catalogue through a presenter. Both load methods go through pick(),
 * which yields either the next ad or an error, and answer before they return. The ad object then
 * carries its own copies of the ad and the presenter, so show() does not need the network. One
 * turn counter is shared by interstitial and app-open loads.
 */
#include "engine/services/HouseAdNetwork.h"

namespace engine {

namespace {

std::string responseOf(const HouseAd& ad) { return "house ad " + ad.name; }

class HouseInterstitial final : public InterstitialAd {
public:
    HouseInterstitial(HouseAd ad, HouseAdNetwork::Presenter presenter)
        : ad_(std::move(ad)), presenter_(std::move(presenter)) {}
    std::string responseInfo() const override { return responseOf(ad_); }
    void show() override {
        if (shown_) return;
        // The empty report means the presenter must test clicked and closed before calling them. A
        // refusal leaves shown_ false, so show() can be tried again. presenter_ is not tested here
        // because pick() fails the load when there is none.
        shown_ = presenter_(ad_, {});
    }

private:
    HouseAd ad_;
    HouseAdNetwork::Presenter presenter_;
    bool shown_ = false;
};

class HouseAppOpenAd final : public AppOpenAd, public std::enable_shared_from_this<HouseAppOpenAd> {
public:
    HouseAppOpenAd(HouseAd ad, HouseAdNetwork::Presenter presenter)
        : ad_(std::move(ad)), presenter_(std::move(presenter)) {}
    std::string responseInfo() const override { return responseOf(ad_); }
    void setEvents(AppOpenAdEvents events) override { events_ = std::move(events); }

    void show() override {
        if (shown_) return fail(HouseAdNetwork::kAlreadyShown);
        // The reports may come after the game let go of the ad.
        std::weak_ptr<HouseAppOpenAd> self = weak_from_this();
        HouseAdReport report;
        report.clicked = [self] {
            if (auto ad = self.lock(); ad && ad->events_.clicked) ad->events_.clicked();
        };
        report.closed = [self] {
            if (auto ad = self.lock(); ad && ad->events_.fullScreenContentClosed) ad->events_.fullScreenContentClosed();
        };
        if (!presenter_(ad_, std::move(report))) return fail(HouseAdNetwork::kCannotShow);
        // Set only once the presenter accepts, so an ad refused with kCannotShow can be shown
        // later.
        shown_ = true;
        if (events_.fullScreenContentOpened) events_.fullScreenContentOpened();
        if (events_.impressionRecorded) events_.impressionRecorded();
    }

private:
    void fail(const char* why) {
        if (events_.fullScreenContentFailed) events_.fullScreenContentFailed(AdError{why});
    }

    HouseAd ad_;
    HouseAdNetwork::Presenter presenter_;
    AppOpenAdEvents events_;
    bool shown_ = false;
};

} // namespace

HouseAdNetwork::HouseAdNetwork(Mode mode, Catalogue catalogue, Presenter presenter)
    : mode_(mode), catalogue_(std::move(catalogue)), presenter_(std::move(presenter)) {}

const AdError* HouseAdNetwork::pick(HouseAd& ad) {
    if (mode_ == Mode::FailEveryLoad) {
        error_ = {kLoadsFail};
        // Points into the network: the next failed load overwrites it, so a callback that keeps
        // the error must copy it.
        return &error_;
    }
    const std::vector<HouseAd> ads = catalogue_ ? catalogue_() : std::vector<HouseAd>{};
    if (ads.empty() || !presenter_) {
        error_ = {kNothingToServe};
        return &error_;
    }
    // The remainder is taken against the present size, since the catalogue may change between
    // loads: with next_ at 4, three ads give index 1 and two give index 0. Failed loads do not use
    // up a turn.
    ad = ads[next_++ % ads.size()];
    return nullptr;
}

void HouseAdNetwork::loadInterstitial(const std::string& /*adUnitId*/, const AdRequest& /*request*/,
                                      InterstitialDone done) {
    HouseAd ad;
    if (const AdError* error = pick(ad)) return done(nullptr, error);
    done(std::make_shared<HouseInterstitial>(std::move(ad), presenter_), nullptr);
}

void HouseAdNetwork::loadAppOpen(const std::string& /*adUnitId*/, const AdRequest& /*request*/, AppOpenDone done) {
    HouseAd ad;
    if (const AdError* error = pick(ad)) return done(nullptr, error);
    done(std::make_shared<HouseAppOpenAd>(std::move(ad), presenter_), nullptr);
}

} // namespace engine
