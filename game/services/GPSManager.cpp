/*
 * Turns the stored best distance into points once, at creation, and on request chains sign-in,
 * report and leaderboard view, the later steps each started from the callback of the one before
 * and only on its success.
 */
#include "game/services/GPSManager.h"

#include "engine/core/World.h"
#include "engine/services/LeaderboardService.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/StorageKeys.h"
#include "game/run/StoredNumbers.h"

namespace game {

std::string GPSManager::leaderBoardId;

int GPSManager::pointsFor(float bestDistance) { return static_cast<int>(shownMetres(bestDistance)) * 10; }

void GPSManager::onCreate() { _score = pointsFor(ProtectedPrefs::GetFloat(StorageKeys::HighScore, 0)); }

void GPSManager::ShowLeaders() { startRoutine(Report()); }

engine::Routine GPSManager::Report() {
    if (auto* board = world().system<engine::LeaderboardService>()) {
        // The service may answer after this component is gone, so the callback keeps a Ref and
        // acts only if it still yields a pointer.
        engine::Ref<GPSManager> self(this);
        board->authenticate([self](bool success) {
            if (GPSManager* alive = self.get()) alive->signedIn(success);
        });
    }
    co_await engine::NextFrame{};
}

void GPSManager::signedIn(bool success) {
    if (!success) return;
    auto* board = world().system<engine::LeaderboardService>();
    engine::Ref<GPSManager> self(this);
    board->reportScore(_score, leaderBoardId, [self](bool reported) {
        GPSManager* alive = self.get();
        if (reported && alive && alive->leadersView) alive->leadersView(leaderBoardId);
    });
}

} // namespace game
