#pragma once
// The models that are neither pickups nor characters: what the runner carries (the plane, the
// jetpack, the magnet, the spring boots), its shadow and its bubbles, the effects' sparks and glow,
// the death stars, the item effect's picture board and the menu's street.
#include "GlbWriter.h"

#include <string>
#include <vector>

namespace modelgen {

struct NamedModel {
    std::string name; // relative to content/models, without .glb
    OutModel model;
};

std::vector<NamedModel> propModels();

} // namespace modelgen
