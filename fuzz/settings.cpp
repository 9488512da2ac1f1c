// The content folder's settings file, each section's loader.
#include "game/run/AdSettings.h"
#include "game/run/ProtectedStoreSettings.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    try {
        game::ProtectedStoreSettings::parse(json, "settings.json");
    } catch (const std::runtime_error&) {
    }
    try {
        game::parseAdSettings(json, "settings.json");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
