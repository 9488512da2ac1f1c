#pragma once
// The buildings of every building segment (content/segments, read by the game's own reader) with the
// pavement before them, one model each (game/look/StreetPieces.h: kBuildingModels), in the street's
// chunks (a building whole in the chunk where it begins), each with a far look: near, the facades'
// windows, doors, awnings and signs are the street pieces (`street`, streetModels()); far, they lie
// flat on the wall, their faces to the street only, and the pavement's joints are left out.
// Buildings of a row stand wall to wall, and walls the building before covers are left out.
#include "PropModels.h"

#include "game/track/SegmentLibrary.h"

#include <vector>

namespace modelgen {

std::vector<NamedModel> buildingModels(const game::SegmentLibrary& segments, const std::vector<NamedModel>& street);

} // namespace modelgen
