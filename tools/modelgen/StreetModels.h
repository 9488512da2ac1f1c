#pragma once
// The street's pieces: the blocks everything on and beside the street is built of, the asphalt
// tile, the wheel, the lamp globe and the slab, and the obstacles fitted to blockers
// (game/look/StreetPieces.h): hurdle, high bar, crates, the buses' fronts, middles and rears, the
// lava pool's rim, pool and spots.
#include "PropModels.h"

#include <vector>

namespace modelgen {

std::vector<NamedModel> streetModels();

} // namespace modelgen
