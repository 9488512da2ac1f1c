#pragma once
// The blocky models of everything the runner can pick up: the coin, the 23 collectible items, the
// life, the gold bag and the five power-ups. Each is one mesh built from boxes, balls, rods, cones
// and flat shapes with vertex colours, facing -z (towards the runner coming along +z), about one
// unit across and resting on y = 0. Meshes are made once and shared.
#include <array>
#include <memory>
#include <string_view>

namespace engine {
class Mesh;
}

namespace game {

// Every kind by its tag: "Coin", the 23 item tags, "Potato" (the life), "GoldPack" and the power-ups.
inline constexpr std::array<std::string_view, 31> kPickupKinds = {
    "Coin",   "Sword", "Pig",      "Korz",     "Emerald", "Book",   "Bomb",  "Bow",    "Butl", "Cake", "Cleaver",
    "Duck",   "Egg",   "Firewood", "Key",      "Kirpa",   "Mallet", "Meat",  "Motyka", "Rub1", "Rub2", "Rub3",
    "Shovel", "Arbuz", "Potato",   "GoldPack", "Magnet",  "Fly",    "Plane", "Bots",   "Star"};

// The 23 collectible items are kPickupKinds[kFirstItemKind] onwards.
inline constexpr std::size_t kFirstItemKind = 1, kItemKindCount = 23;

// The shared mesh of a kind; nullptr for any other tag.
std::shared_ptr<engine::Mesh> pickupMesh(std::string_view kind);

} // namespace game
