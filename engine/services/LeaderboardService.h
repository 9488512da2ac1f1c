#pragma once
// The world's leaderboard service (world.system<LeaderboardService>()). Its answers are queued and
// delivered on the main thread at the input step of the next frame, as from a real service, so a
// caller always gets its answer after the call returns. Callers that may be gone by then must check
// for themselves (hold a Ref).
#include "engine/core/System.h"
#include "engine/services/Leaderboard.h"
#include "engine/services/MainThreadQueue.h"

#include <memory>

namespace engine {

class LeaderboardService : public System {
public:
    explicit LeaderboardService(std::unique_ptr<Leaderboard> service);

    void authenticate(Leaderboard::Done done);
    void reportScore(std::int64_t points, const std::string& leaderboardId, Leaderboard::Done done);
    void loadTopScores(const std::string& leaderboardId, int count, Leaderboard::Entries done);

    void onInput(World&) override { queue_->deliver(); }

private:
    std::unique_ptr<Leaderboard> service_;
    std::shared_ptr<MainThreadQueue> queue_ = std::make_shared<MainThreadQueue>();
};

} // namespace engine
