/*
 * Wraps each callback so that the backing service's answer is posted to the queue and runs at a
 * later deliver(). The wrappers share ownership of the queue and do not capture this, so an answer
 * that comes after this object is gone still has a live queue to post to.
 */
#include "engine/services/LeaderboardService.h"

namespace engine {

LeaderboardService::LeaderboardService(std::unique_ptr<Leaderboard> service) : service_(std::move(service)) {}

void LeaderboardService::authenticate(Leaderboard::Done done) {
    service_->authenticate(
        [queue = queue_, done = std::move(done)](bool success) { queue->post([done, success] { done(success); }); });
}

void LeaderboardService::reportScore(std::int64_t points, const std::string& leaderboardId, Leaderboard::Done done) {
    service_->reportScore(points, leaderboardId, [queue = queue_, done = std::move(done)](bool success) {
        queue->post([done, success] { done(success); });
    });
}

void LeaderboardService::loadTopScores(const std::string& leaderboardId, int count, Leaderboard::Entries done) {
    service_->loadTopScores(leaderboardId, count,
                            [queue = queue_, done = std::move(done)](std::vector<LeaderboardEntry> entries) {
                                // done gets a copy: captures are const in a lambda that is not
                                // mutable.
                                queue->post([done, entries = std::move(entries)] { done(entries); });
                            });
}

} // namespace engine
