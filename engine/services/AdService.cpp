/*
 * Passes ad requests straight to the network and brings its answers and ad events back through a
 * shared queue, so the callers' callbacks run from deliverAnswers() and not inside the network's
 * own call. What a callback needs is copied or shared into the queued call, because it runs after
 * the network's call may have ended. App-open ads are wrapped so that their later events take the
 * same way.
 */
#include "engine/services/AdService.h"

#include <optional>

namespace engine {

namespace {

// The network's app-open ad, with every report posted to the main thread.
class MainThreadAppOpenAd final : public AppOpenAd {
public:
    MainThreadAppOpenAd(std::shared_ptr<AppOpenAd> inner, std::shared_ptr<MainThreadQueue> queue)
        : inner_(std::move(inner)), queue_(std::move(queue)) {}

    std::string responseInfo() const override { return inner_->responseInfo(); }
    void show() override { inner_->show(); }

    void setEvents(AppOpenAdEvents events) override {
        // The handlers given to the ad hold the queue weakly: once its owners are gone, lock()
        // fails and late reports are dropped.
        std::weak_ptr<MainThreadQueue> queue = queue_;
        auto later = [queue](std::function<void()> call) {
            if (auto q = queue.lock()) q->post(std::move(call));
        };
        AppOpenAdEvents posted;
        if (events.paid) {
            posted.paid = [later, paid = events.paid](std::int64_t value, const std::string& currency) {
                // `currency` is captured as a copy, since the reference may be dead by the time
                // the call runs.
                later([paid, value, currency] { paid(value, currency); });
            };
        }
        auto plain = [&later](const std::function<void()>& handler) -> std::function<void()> {
            // An empty handler stays empty, so the network still sees it as not set; wrapped, it
            // would queue a call to an empty function, which throws.
            if (!handler) return {};
            return [later, handler] { later(handler); };
        };
        posted.impressionRecorded = plain(events.impressionRecorded);
        posted.clicked = plain(events.clicked);
        posted.fullScreenContentOpened = plain(events.fullScreenContentOpened);
        posted.fullScreenContentClosed = plain(events.fullScreenContentClosed);
        if (events.fullScreenContentFailed) {
            posted.fullScreenContentFailed = [later, failed = events.fullScreenContentFailed](const AdError& error) {
                later([failed, error] { failed(error); });
            };
        }
        inner_->setEvents(std::move(posted));
    }

private:
    std::shared_ptr<AppOpenAd> inner_;
    std::shared_ptr<MainThreadQueue> queue_;
};

} // namespace

AdService::AdService(std::unique_ptr<AdNetwork> network) : network_(std::move(network)) {}

void AdService::loadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                 AdNetwork::InterstitialDone done) {
    network_->loadInterstitial(
        adUnitId, request,
        [queue = queue_, done = std::move(done)](std::shared_ptr<InterstitialAd> ad, const AdError* error) {
            // The error is copied because the pointer is good only during this call. The queued
            // call points `done` at its own copy, or passes null when there was no error.
            std::optional<AdError> kept;
            if (error) kept = *error;
            queue->post([done, ad = std::move(ad), kept] { done(ad, kept ? &*kept : nullptr); });
        });
}

void AdService::loadAppOpen(const std::string& adUnitId, const AdRequest& request, AdNetwork::AppOpenDone done) {
    network_->loadAppOpen(
        adUnitId, request,
        [queue = queue_, done = std::move(done)](std::shared_ptr<AppOpenAd> ad, const AdError* error) {
            std::optional<AdError> kept;
            if (error) kept = *error;
            std::shared_ptr<AppOpenAd> wrapped;
            // A missing ad stays null instead of becoming a wrapper around nothing, so `done` can
            // still test for it.
            if (ad) wrapped = std::make_shared<MainThreadAppOpenAd>(std::move(ad), queue);
            queue->post([done, wrapped, kept] { done(wrapped, kept ? &*kept : nullptr); });
        });
}

} // namespace engine
