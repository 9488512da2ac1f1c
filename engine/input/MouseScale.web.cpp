/*
 * Divides the drawable's width by the window's: 2560 over 1280 gives 2. An unknown window or zero
 * width gives 1.
 */
#include "engine/input/MouseScale.h"

#include <SDL.h>

namespace engine {

float mousePixelsPerUnit(std::uint32_t windowId, int drawableWidth) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    int width = 0, height = 0;
    if (window) SDL_GetWindowSize(window, &width, &height);
    return width > 0 && drawableWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(width) : 1.0f;
}

} // namespace engine
