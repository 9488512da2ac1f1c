#pragma once
// The game's lerp: a + (b - a) x t, with t clamped to 0 .. 1 (a factor of 10 per frame means "at once").
#include <algorithm>

namespace game {

inline float lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

} // namespace game
