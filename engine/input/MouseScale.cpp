/*
 * Scale for platforms where the window's units are already pixels: always 1.
 */
#include "engine/input/MouseScale.h"

namespace engine {

float mousePixelsPerUnit(std::uint32_t, int) { return 1; }

} // namespace engine
