#pragma once
// The leaderboard view of the menu: the top 10 of a leaderboard with rank, name and score, the
// player's own row highlighted, and a button to close it. Open() asks the leaderboard service for
// the scores and shows the panel when they come; GPSManager opens it after a successful report.
#include "engine/core/Component.h"
#include "engine/services/Leaderboard.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <vector>

namespace engine {
class Image;
class SceneObject;
class TextLabel;
class World;
} // namespace engine

namespace game {

class LeaderboardScreen : public engine::Component {
public:
    static constexpr int kRows = 10;

    struct Row {
        engine::SceneObject* object = nullptr;
        engine::Image* background = nullptr;
        engine::TextLabel* rank = nullptr;
        engine::TextLabel* name = nullptr;
        engine::TextLabel* score = nullptr;
    };

    // --- wired in the scene ---
    std::array<Row, kRows> rows{};
    engine::TextLabel* emptyNote = nullptr; // shown when the board has no scores

    void Open(const std::string& leaderboardId);
    void Close();
    // The rows last shown, best first.
    const std::vector<engine::LeaderboardEntry>& entries() const { return entries_; }

private:
    void show(std::vector<engine::LeaderboardEntry> entries);

    std::vector<engine::LeaderboardEntry> entries_;
};

// Builds the hidden view (its object is "LeaderboardPanel") on `canvas`.
LeaderboardScreen& buildLeaderboardScreen(engine::World& world, engine::SceneObject& canvas);

// For script dumps: {"shown": true, "rows": [{"rank": 1, "name": "Player", "score": 1240, "own": true}]};
// null in a scene without the view.
nlohmann::json leaderboardViewState(const engine::World& world);

} // namespace game
