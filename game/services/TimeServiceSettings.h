#pragma once
// The daily gift's online time check (the "dailyGift" section of the settings file): off unless
// asked for, and then an https GET to the host.
#include <string>

namespace game {

struct TimeServiceSettings {
    bool useOnlineTime = false;
    std::string timeServiceHost = "timezone.example.com";
};

} // namespace game
