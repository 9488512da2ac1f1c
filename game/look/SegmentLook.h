#pragma once
// The drawn look of segments, merged meshes per template (one draw for all its copies of each), one
// for every few metres along the segment so that what the camera cannot see is culled, each with a
// simpler look for far off:
// the street (asphalt, lane marks, kerbs) with the obstacles of an obstacle segment, and the
// buildings with the pavement of a building segment. Coordinates are the segment's own: x across,
// y up, z from the near end (0) to the far end.
#include "game/look/StreetPieces.h"
#include "game/track/SegmentTemplate.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Mesh;
}

namespace game {
class ModelLibrary;
}

namespace game::segment_look {

// A chunk's look, and where it has one its far look (StreetPieces.h: kFarFrom).
struct ChunkLook {
    std::shared_ptr<engine::Mesh> near;
    std::shared_ptr<engine::Mesh> far;
};

// The street of an obstacle segment: its road, the same for every segment of a kind, and its apron,
// the ground it lays under the end of the segment before (drawn only once that one has gone: until
// then it hides the apron).
struct StreetLook {
    std::vector<ChunkLook> along;
    std::vector<ChunkLook> apron;
};
// The name of the child of a segment that holds its obstacles' look.
inline constexpr std::string_view kObstacleLook = "ObstacleLook";

// Built of the street pieces of the model library (content/models/street). The road is shared by
// every segment of its kind, so its chunks are drawn together; the obstacles are drawn apart from
// it, so that one between the camera and the runner can be drawn see-through without the road
// under it, a mesh for every few metres, with no far look of their own.
StreetLook road(SegmentTemplate::Kind kind, const ModelLibrary& library);
std::vector<ChunkLook> obstacles(const SegmentTemplate& segment, const ModelLibrary& library);
// The segment's model of buildings and pavement (content/models/buildings), as written.
std::vector<ChunkLook> buildings(const SegmentTemplate& segment, const ModelLibrary& library);

} // namespace game::segment_look
