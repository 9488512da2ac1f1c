// Stored values of the protected store, as read back from a database someone may have edited.
#include "app/SettingsLoader.h"
#include "game/run/ProtectedCodec.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const game::ProtectedCodec codec(
        lanerunner::loadSettings(lanerunner::settingsFileIn(LANERUNNER_CONTENT_DIR)).protectedStore, "fuzz-device");
    const std::string_view value(reinterpret_cast<const char*>(data), size);
    if (auto text = codec.decrypt(value)) {
        // What decodes must encode back to a value that decodes to the same text.
        if (codec.decrypt(codec.encrypt(*text)) != text) __builtin_trap();
    }
    return 0;
}
