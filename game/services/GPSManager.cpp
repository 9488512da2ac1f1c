#include "game/services/GPSManager.h"

#include "engine/core/World.h"
#include "engine/services/LeaderboardService.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/StorageKeys.h"
#include "game/run/StoredNumbers.h"

#include <cmath>
#include <limits>

namespace game {

std::string GPSManager::leaderBoardId;

int GPSManager::pointsFor(float bestDistance) {
    if (std::isnan(bestDistance)) return 0;
    const double value = bestDistance;
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
    // No further than the game shows a best ("99999990"); ten times the rounded distance stays an int.
    constexpr double kMost = kMostDistance;
    constexpr double kLeast = std::numeric_limits<int>::min() / 10;
    if (whole > kMost) whole = kMost;
    if (whole < kLeast) whole = kLeast;
    return static_cast<int>(whole) * 10;
}

void GPSManager::onCreate() { _score = pointsFor(ProtectedPrefs::GetFloat(StorageKeys::HighScore, 0)); }

void GPSManager::ShowLeaders() { startRoutine(Report()); }

engine::Routine GPSManager::Report() {
    if (auto* board = world().system<engine::LeaderboardService>()) {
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
