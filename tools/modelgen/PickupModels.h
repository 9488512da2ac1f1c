#pragma once
// The blocky models of everything the runner can pick up (game/PickupKinds.h). Each is one
// mesh built from boxes, balls, rods, cones and flat shapes with vertex colours, facing -z (towards
// the runner coming along +z), about one unit across and resting on y = 0.
#include "engine/render/Mesh.h"

#include <memory>
#include <string_view>

namespace modelgen {

// The mesh of a kind; nullptr for any other tag.
std::shared_ptr<engine::Mesh> pickupMesh(std::string_view kind);
// Its far look (game/PickupKinds.h: kPickupFarNode); nullptr for a kind without one.
std::shared_ptr<engine::Mesh> pickupFarMesh(std::string_view kind);

} // namespace modelgen
