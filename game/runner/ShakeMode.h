#pragma once
// The axes a camera shake moves.
namespace game {

enum class ShakeMode { ONLY_X = 0, ONLY_Y = 1, ONLY_Z = 2, XY = 3, XZ = 4, XYZ = 5 };

} // namespace game
