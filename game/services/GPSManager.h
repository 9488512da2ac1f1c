#pragma once
// Reports the player's best distance to the leaderboard service: the points are read from the
// stored "HighScore" at creation (the best distance as the game-over screen shows it, times 10); ShowLeaders signs the
// player in, reports them, and once the report went through opens the leaderboard view. A failed sign-in or report is
// ignored.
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

    // The best distance as leaderboard points, the number the score labels show: the distance
    // within 0 .. kMostDistance rounded to the nearest metre, halves up (shownMetres), times 10
    // (123.5 gives 1240, 124.5 gives 1250, a best past the longest kept 99999990; not a number or
    // below 0 gives 0).
    static int pointsFor(float bestDistance);

private:
    void signedIn(bool success);
};

} // namespace game
