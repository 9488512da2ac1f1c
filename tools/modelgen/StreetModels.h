#pragma once
// The street's pieces: the blocks everything on and beside the street is built of, the asphalt
// tile, the wheel, the lamp globe and the slab, and the obstacles fitted to blockers
// (game/look/StreetPieces.h): hurdle, high bar, crates, the buses' fronts, middles and rears, the
// lava pool's rim, pool and spots.
#include "PropModels.h"

#include "engine/render/BlockSketch.h"

#include <vector>

namespace modelgen {

std::vector<NamedModel> streetModels();
// The pavement either side of a building segment `length` long, with its lamps; `joints`: with the
// joints between its slabs (left out of the far look).
void pavement(engine::BlockSketch& s, float length, bool joints);

} // namespace modelgen
