#pragma once
// The world's video-ad service (world.system<VideoAdService>()). Outcomes are queued, whatever
// thread they come from, and delivered on the main thread at the input step of the next frame, so
// a caller always gets its answer after the call returns. Callers that may be gone by then must
// check for themselves (hold a Ref).
#include "engine/core/System.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/VideoAds.h"

#include <memory>

namespace engine {

class VideoAdService : public System {
public:
    explicit VideoAdService(std::unique_ptr<VideoAds> service) : service_(std::move(service)) {}

    void initialize(const std::string& gameId) { service_->initialize(gameId); }
    void showRewarded(VideoAds::ShowDone done) {
        std::weak_ptr<MainThreadQueue> queue = queue_;
        service_->showRewarded([queue, done = std::move(done)](VideoAdOutcome outcome) {
            if (auto q = queue.lock()) q->post([done, outcome] { done(outcome); });
        });
    }
    VideoAds& service() { return *service_; }

    void onInput(World&) override { queue_->deliver(); }

private:
    std::unique_ptr<VideoAds> service_;
    std::shared_ptr<MainThreadQueue> queue_ = std::make_shared<MainThreadQueue>();
};

} // namespace engine
