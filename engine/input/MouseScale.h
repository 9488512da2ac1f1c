#pragma once
// How many of the drawable's pixels one unit of the window's mouse positions spans. SDL gives the
// mouse in the window's units; where the window is drawn at a higher pixel ratio (a browser's
// canvas at the screen's devicePixelRatio), those are fewer than the drawable's pixels, which the
// input and the layout count in. 1 on the desktop, where the two are the same.
#include <cstdint>

namespace engine {

float mousePixelsPerUnit(std::uint32_t windowId, int drawableWidth);

} // namespace engine
