#pragma once
// The world's ad network (world.system<AdService>()). Answers of the network are queued, whatever
// thread they come from, and delivered on the main thread at the input step of the next frame, so a
// caller always gets its answer after the call returns, as from a real network. Callers that may
// be gone by then must check for themselves (hold a Ref).
#include "engine/core/System.h"
#include "engine/services/AdNetwork.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class AdService : public System {
public:
    explicit AdService(std::unique_ptr<AdNetwork> network);

    void loadInterstitial(const std::string& adUnitId, const AdRequest& request, AdNetwork::InterstitialDone done);

    void onInput(World&) override { deliverAnswers(); }
    void deliverAnswers();

private:
    std::unique_ptr<AdNetwork> network_;
    std::mutex mutex_;
    std::vector<std::function<void()>> answers_;
};

} // namespace engine
