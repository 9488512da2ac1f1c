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

// The street of an obstacle segment: what lies along it, and its apron, the ground it lays under the
// end of the segment before (drawn only once that one has gone: until then it hides the apron).
// The obstacles are drawn apart from the road, a mesh for every few metres, with no far look of
// their own (the far look of obstacles is their near one).
struct StreetLook {
    // The name of the child of a segment that holds its obstacles' look.
    static constexpr std::string_view kObstacleLook = "ObstacleLook";

    std::vector<ChunkLook> along;
    std::vector<ChunkLook> apron;
    std::vector<ChunkLook> obstacles;
};

// Built of the street pieces of the model library (content/models/street).
StreetLook street(const SegmentTemplate& segment, const ModelLibrary& library);
// The segment's model of buildings and pavement (content/models/buildings), as written.
std::vector<ChunkLook> buildings(const SegmentTemplate& segment, const ModelLibrary& library);

} // namespace game::segment_look
