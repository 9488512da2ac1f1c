#pragma once
// The world's ad network (world.system<AdService>()). Answers of the network and the reports of a
// shown app-open ad are queued, whatever thread they come from, and delivered on the main thread
// at the input step of the next frame, so a caller always gets its answer after the call returns,
// as from a real network. Callers that may be gone by then must check for themselves (hold a Ref).
#include "engine/core/System.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/MainThreadQueue.h"

#include <memory>

namespace engine {

class AdService : public System {
public:
    explicit AdService(std::unique_ptr<AdNetwork> network);

    void loadInterstitial(const std::string& adUnitId, const AdRequest& request, AdNetwork::InterstitialDone done);
    // The ad handed to `done` delivers its events on the main thread too.
    void loadAppOpen(const std::string& adUnitId, const AdRequest& request, AdNetwork::AppOpenDone done);

    void onInput(World&) override { deliverAnswers(); }
    void deliverAnswers() { queue_->deliver(); }

private:
    std::unique_ptr<AdNetwork> network_;
    // Shared with the app-open ads handed out, which may outlive the service by a moment.
    std::shared_ptr<MainThreadQueue> queue_ = std::make_shared<MainThreadQueue>();
};

} // namespace engine
