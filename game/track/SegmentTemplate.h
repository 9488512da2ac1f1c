#pragma once
// One track segment as the content files describe it (see content/segments/README.md): an
// obstacle or floor segment is a lane grid of kRows rows, three lanes wide, nearest row first once
// parsed; a building segment is the row of buildings along each side of the street.
#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct SegmentTemplate {
    enum class Kind { Obstacle, Floor, Buildings };
    // What blocks a lane, and so what the runner must do there.
    enum class Blocker { LowBarrier, HighBar, TallBlock, Lava };

    static constexpr int kRows = 17;
    static constexpr int kLanes = 3;
    static constexpr float kObstacleLength = 16.85f;
    static constexpr float kBuildingLength = 16.8f;
    static constexpr float kRowDepth = kObstacleLength / kRows;
    static constexpr float kLaneWidth = 2;
    static float laneX(int lane) { return (static_cast<float>(lane) - 1) * kLaneWidth; }
    // z of a row's middle, from the segment's near end.
    static float rowZ(int row) { return (static_cast<float>(row) + 0.5f) * kRowDepth; }

    // A blocker running over rowCount consecutive rows of one lane.
    struct Piece {
        Blocker kind;
        int lane;
        int firstRow;
        int rowCount;
    };
    // A coin of a coin line (1 .. coinLines), `raise` steps above its ground height.
    struct Coin {
        int line;
        int lane;
        int row;
        int raise;
    };
    // A spot for something others place: a power-up, an item, a life, a gold bag, a hazard.
    struct Spot {
        char code;
        int lane;
        int row;
    };
    struct Building {
        int side;         // -1 left, +1 right
        std::string type; // "house", "shop" or "tower"
        float width;
        float height;
        glm::vec4 colour;
    };

    std::string name;
    Kind kind = Kind::Obstacle;
    int difficulty = 1;
    std::vector<Piece> pieces;
    std::vector<Coin> coins;
    int coinLines = 0;
    std::vector<Coin> airCoins;
    std::vector<Spot> powerUps;
    std::vector<Spot> markers; // item 'i', life 'p', gold bag 'g', hazard 'm'
    std::vector<Building> buildings;

    // What blocks a lane in a row, or nullptr.
    const Piece* pieceAt(int lane, int row) const;
};

// Parses one segment file's text; `fileName` names it in errors. A fault throws std::runtime_error
// with one line "<fileName>:<line>: <problem>".
SegmentTemplate parseSegment(std::string_view text, const std::string& fileName, std::string name);

} // namespace game
