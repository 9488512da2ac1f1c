#include "engine/net/UrlLauncher.h"

#include <emscripten.h>

namespace engine {

namespace {

// A new tab that cannot reach back into the game's page (no opener, no referrer). The browser may
// block it outside a tap; that is its refusal.
// clang-format off
EM_JS(int, openInNewTab, (const char* address), {
    try {
        window.open(UTF8ToString(address), "_blank", "noopener,noreferrer");
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

} // namespace

bool launchUrl(const std::string& address, std::string& why) {
    if (openInNewTab(address.c_str())) return true;
    why = "the browser refused a new tab";
    return false;
}

} // namespace engine
