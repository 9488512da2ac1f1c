#include "engine/services/AdService.h"

#include <optional>

namespace engine {

AdService::AdService(std::unique_ptr<AdNetwork> network) : network_(std::move(network)) {}

void AdService::loadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                 AdNetwork::InterstitialDone done) {
    network_->loadInterstitial(
        adUnitId, request, [this, done = std::move(done)](std::shared_ptr<InterstitialAd> ad, const AdError* error) {
            std::optional<AdError> kept;
            if (error) kept = *error;
            std::lock_guard lock(mutex_);
            answers_.push_back([done, ad = std::move(ad), kept] { done(ad, kept ? &*kept : nullptr); });
        });
}

void AdService::deliverAnswers() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        ready.swap(answers_);
    }
    for (auto& answer : ready) answer();
}

} // namespace engine
