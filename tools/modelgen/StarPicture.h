#pragma once
// The rating star of the game-over screen: a white five-pointed star on a clear background, tinted
// by the image that shows it.
#include <cstdint>
#include <vector>

namespace modelgen {

inline constexpr int kStarSize = 128;

// kStarSize square RGBA, rows from the top.
std::vector<std::uint8_t> paintStar();

} // namespace modelgen
