#pragma once
// What the street's look and the model generator (tools/modelgen) agree on: where the camera can be
// (faces it can never see are left out of the street's models), where a blocker's solid part sits,
// and how the obstacle models are fitted to a blocker: the hurdle, the high bar, the crates and the
// lava pool are made for a blocker one row deep and stretched along the street for a longer one; a
// bus is a front and a rear of fixed length with a middle stretched between them.
#include "engine/render/BlockSketch.h"
#include "game/track/SegmentTemplate.h"

#include <glm/glm.hpp>

#include <string_view>

namespace game::segment_look {

// Above the ground and over the street, never beside it, and looking ahead along the track.
inline constexpr engine::BlockSketch::View kStreetView{3.5f, 0.2f};

// Where the solid part of a blocker sits in the segment, as a box.
struct Extent {
    glm::vec3 centre;
    glm::vec3 size;
};

inline Extent extentOf(const SegmentTemplate::Piece& piece) {
    using Blocker = SegmentTemplate::Blocker;
    const float x = SegmentTemplate::laneX(piece.lane);
    float inset = 0, width = 1.7f, bottom = 0, top = 0;
    switch (piece.kind) {
    case Blocker::LowBarrier: inset = (SegmentTemplate::kRowDepth - 0.35f) / 2, top = 0.8f; break;
    case Blocker::HighBar: inset = (SegmentTemplate::kRowDepth - 0.3f) / 2, bottom = 0.45f, top = 2.2f; break;
    case Blocker::TallBlock: inset = 0.05f, top = 2.6f; break;
    case Blocker::Lava: inset = 0.05f, width = 1.8f, bottom = -0.05f, top = 0.02f; break;
    }
    const float z0 = static_cast<float>(piece.firstRow) * SegmentTemplate::kRowDepth + inset;
    const float z1 = static_cast<float>(piece.firstRow + piece.rowCount) * SegmentTemplate::kRowDepth - inset;
    return {{x, (bottom + top) / 2, (z0 + z1) / 2}, {width, top - bottom, z1 - z0}};
}

// The extent a model of that blocker is made for: one row deep, in the middle lane, centred on z = 0.
inline Extent modelExtentOf(SegmentTemplate::Blocker kind) {
    SegmentTemplate::Piece piece{};
    piece.kind = kind;
    piece.lane = 1;
    piece.firstRow = 0;
    piece.rowCount = 1;
    Extent e = extentOf(piece);
    e.centre.z = 0;
    return e;
}

// The street's look is cut into this many chunks along a segment, for culling; the road, the floor
// segment's apron and the pavement are models with a node "ChunkN" for each chunk N (negative N lie
// before the segment's near end).
inline constexpr int kChunksPerSegment = 4;
inline constexpr float kObstacleChunk = SegmentTemplate::kObstacleLength / kChunksPerSegment;
inline constexpr float kBuildingChunk = SegmentTemplate::kBuildingLength / kChunksPerSegment;
// A chunk's node is named kNearChunk + N; a model with a far look has a node kFarChunk + N beside it,
// drawn instead of the chunk once its middle lies kFarFrom or more from the camera (the fog ends at
// 45): fewer and larger triangles, the facades' windows, doors and bands flat on their walls, no joints
// between kerb stones and slabs.
inline constexpr std::string_view kNearChunk = "Chunk", kFarChunk = "Far";
inline constexpr float kFarFrom = 14;
// The buildings and the pavement of building segment S: model kBuildingModels + S, cut in chunks with
// a far look (written by tools/modelgen from the segment files).
inline constexpr std::string_view kBuildingModels = "buildings/";

// Buildings stand beyond |x| = kPavementEnd. Their windows, doors, chimneys and tanks are models of
// the right-hand side (x > 0, the wall facing the street at x = kPavementEnd) centred on z = 0,
// mirrored for the left. A window row's model stands at the height of that building type's first
// row (kFirstWindowRow), the chimney and the tank on a building kModelRoof high.
inline constexpr float kPavementEnd = 6;
struct WindowRow {
    const char* type; // "house", "shop" or "tower"
    float firstRow, height, width;
    bool lit; // every third window lit
};
inline constexpr WindowRow kWindowRows[] = {
    {"house", 2.6f, 1.1f, 0.8f, true}, {"shop", 4.1f, 1.0f, 0.9f, false}, {"tower", 2.6f, 1.2f, 0.9f, true}};
inline constexpr float kModelRoof = 1;

// Blockers at least this deep are buses, shorter tall blocks stacks of crates.
inline constexpr float kShortestBus = 2;
// A bus front reaches from z = 0 to this (its near end at 0), a rear from -this to 0 (its far end at
// 0); the middle of a bus is one unit long from z = 0, stretched to fill the rest.
inline constexpr float kBusEndLength = 1.3f;
inline constexpr int kBusColours = 4;
// The lava pool's rim reaches this far beyond the pool at each end.
inline constexpr float kLavaRim = 0.08f;

} // namespace game::segment_look
