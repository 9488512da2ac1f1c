#pragma once
// The templates of the pickups and their effects, by name:
// - one per pickup kind, named after its tag ("Coin", "Egg", "Potato", "GoldPack", "Magnet", ...;
//   see game/PickupKinds.h): the tagged object with its trigger volume and, on a child "Model", the
//   model; it stands on the ground at its position. The coin carries its spinning clip "Spin"
//   (content/rigs/coin.json) as its animation's default clip, which CoinRotation starts.
// - "ItemSlot": one of the 23 collectible items, picked at random (the world's generator) for
//   each copy: what a segment's item place holds.
// - the effects "CoinDie", "TapDie", "DoubleDie", "MagnetDie" (sparks) and "ItemEffect" (the
//   picked item's picture, through itemEffectMaterial()), each removing itself after a moment;
// - "PowerUpEntry", the HUD entry of a power-up: a strip with an "Icon2" picture and an "Icon" bar.
#include "game/PickupKinds.h" // kPickupMiddleHeight

#include <memory>

namespace engine {
class Material;
class World;
} // namespace engine

namespace game {

void definePickupTemplates(engine::World& world);

// The material of the item effect, whose picture the pickup collector sets before each effect.
std::shared_ptr<engine::Material> itemEffectMaterial();

} // namespace game
