// The content folder's settings file.
#include "app/SettingsLoader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// SettingsError is the one refusal allowed for bad settings text; anything else thrown gets out
// and counts as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        lanerunner::parseSettings(std::string_view(reinterpret_cast<const char*>(data), size), "settings.json");
    } catch (const lanerunner::SettingsError&) {
    }
    return 0;
}
