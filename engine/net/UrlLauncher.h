#pragma once
// Hands a checked web address to the platform: the desktop's opener (UrlLauncher.cpp) or a new tab
// of the browser the game runs in (UrlLauncher.web.cpp).
#include <string>

namespace engine {

// False, with the reason in `why`, when the platform refused.
bool launchUrl(const std::string& address, std::string& why);

} // namespace engine
