#pragma once
// Makes the segment templates of a library into the world's templates, one under each segment's
// name. A copy is one root object (drawn as the template's merged mesh) with its colliders, coins
// and pickups as children: the street tagged "Floor", blockers tagged "Obstracles" or "Lava",
// coins tagged "Coin" (trigger spheres), power-up pickups tagged after their power-up; obstacle
// segments carry an ObRandom wired to their coin lines, power-ups and air coins. A marker of the
// grid creates a copy of the template named after it (kMarkerTemplates), when the world has one.
#include <array>
#include <string_view>
#include <utility>

namespace engine {
class World;
}

namespace game {

class SegmentLibrary;

// Grid marker code and the template placed there.
inline constexpr std::array<std::pair<char, std::string_view>, 4> kMarkerTemplates{{
    {'i', "ItemSlot"},
    {'p', "Potato"},
    {'g', "GoldPack"},
    {'m', "Mamont"},
}};
// The pickups a power-up slot holds, one of which ObRandom may show.
inline constexpr std::array<std::string_view, 5> kPowerUpTags{"Magnet", "Fly", "Plane", "Bots", "Star"};

void registerSegmentTemplates(engine::World& world, const SegmentLibrary& library);

} // namespace game
