#pragma once
// Pictures of the pickups for the HUD, the popup and the item effect, painted from their models on
// the CPU (a small depth-buffered rasteriser), so they always match what is on the track: the model
// seen slightly from above and the side, lit from the upper left, with a dark outline so it reads on
// any background. Also the timer bars of the power-ups.
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace modelgen {

inline constexpr int kIconSize = 128;
inline constexpr int kTimerBarWidth = 256, kTimerBarHeight = 32;

// kIconSize x kIconSize RGBA, rows from the top, on a clear background.
std::vector<std::uint8_t> paintIcon(const engine::Mesh& mesh);
// kTimerBarWidth x kTimerBarHeight RGBA: a rounded bar of that colour, lighter along its top.
std::vector<std::uint8_t> paintTimerBar(const glm::vec4& color);

} // namespace modelgen
