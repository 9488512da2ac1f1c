/*
 * Checks a web address and keeps it, then hands it to the platform's opener if launching is on,
 * logging each outcome.
 */
#include "engine/net/Browser.h"

#include "engine/core/Log.h"
#include "engine/net/UrlLauncher.h"

#include <algorithm>
#include <cctype>

namespace engine {

bool Browser::isWebAddress(std::string_view address) {
    const bool web = address.starts_with("https://") || address.starts_with("http://");
    const auto host = address.substr(address.find("//") == std::string_view::npos ? 0 : address.find("//") + 2);
    const bool printable = std::all_of(address.begin(), address.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u < 0x7f;
    });
    return web && printable && !host.empty() && host.front() != '/';
}

bool Browser::open(std::string_view address) {
    if (!isWebAddress(address)) {
        log_.error("Browser: not a web address, not opened: " + std::string(address.substr(0, 200)));
        return false;
    }
    // Kept before the launch, so opened() also lists an address the platform then refused.
    opened_.emplace_back(address);
    log_.info("Browser: opening " + std::string(address));
    std::string why;
    if (launches_ && !launchUrl(opened_.back(), why)) {
        log_.error("Browser: cannot open " + opened_.back() + ": " + why);
        return false;
    }
    return true;
}

} // namespace engine
