#pragma once
// The blocky models of everything the runner can pick up: the coin, the 23 collectible items, the
// life, the gold bag and the five power-ups. Each is one mesh built from boxes, balls, rods, cones
// and flat shapes with vertex colours, facing -z (towards the runner coming along +z), about one
// unit across and resting on y = 0. Meshes are made once and shared. The kinds are
// game/PickupKinds.h's.
#include <memory>
#include <string_view>

namespace engine {
class Mesh;
}

namespace game {

// The shared mesh of a kind; nullptr for any other tag.
std::shared_ptr<engine::Mesh> pickupMesh(std::string_view kind);

} // namespace game
