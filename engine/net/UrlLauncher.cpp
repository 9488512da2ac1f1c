#include "engine/net/UrlLauncher.h"

#include <SDL.h>

namespace engine {

// SDL starts the desktop's opener directly with the address as one argument, no shell between.
bool launchUrl(const std::string& address, std::string& why) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    why = SDL_GetError();
    return false;
}

} // namespace engine
