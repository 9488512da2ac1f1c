#pragma once
// Reports the player's best distance to the leaderboard service: the points are read from the
// stored "HighScore" at creation (the best distance rounded, halves to even, times 10, as the
// game-over screen shows it); ShowLeaders signs the player in, reports them, and once the report
// went through opens the leaderboard view. A failed sign-in or report is ignored.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

namespace game {

class GPSManager : public engine::Component {
public:
    static std::string leaderBoardId; // from the settings ("YOUR_LEADERBOARD_ID" as shipped)

    int _score = 0; // the points to report, fixed at creation

    // --- wired in the scene ---
    // Opens the leaderboard view on the board of that identifier, after a successful report; none:
    // nothing is opened.
    std::function<void(const std::string& leaderboardId)> leadersView;

    void onCreate() override;

    // Bound to a button.
    void ShowLeaders();
    void SignOUT() {}

    engine::Routine Report();

    // The best distance as leaderboard points: rounded to the nearest integer with halves to the
    // even one, times 10 (123.5 and 124.5 both give 1240). A distance past the longest the game
    // keeps and shows (kMostDistance) counts as that one, so the points match the game-over
    // screen's 99999990; below what the points can hold it gives the least they can; not a number
    // gives 0.
    static int pointsFor(float bestDistance);

private:
    void signedIn(bool success);
};

} // namespace game
