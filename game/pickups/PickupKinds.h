#pragma once
// Every kind of thing the runner can pick up, by its tag: the coin, the 23 collectible items, the
// life, the gold bag and the five power-ups. Each has a model (content/models/pickups/KIND.glb) and
// a picture for the HUD and the screens (content/models/icons/KIND.png).
#include <array>
#include <cstddef>
#include <string_view>

namespace game {

// "Coin", the 23 item tags, "Potato" (the life), "GoldPack" and the power-ups.
inline constexpr std::array<std::string_view, 31> kPickupKinds = {
    "Coin",   "Sword", "Pig",      "Korz",     "Emerald", "Book",   "Bomb",  "Bow",    "Butl", "Cake", "Cleaver",
    "Duck",   "Egg",   "Firewood", "Key",      "Kirpa",   "Mallet", "Meat",  "Motyka", "Rub1", "Rub2", "Rub3",
    "Shovel", "Arbuz", "Potato",   "GoldPack", "Magnet",  "Fly",    "Plane", "Bots",   "Star"};

// The 23 collectible items are kPickupKinds[kFirstItemKind] onwards.
inline constexpr std::size_t kFirstItemKind = 1, kItemKindCount = 23;

} // namespace game
