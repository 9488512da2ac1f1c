// A segment file of the track (content/segments/*.seg).
#include "game/track/SegmentTemplate.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

// Parse errors derived from std::runtime_error are expected for random bytes; any other exception
// type leaves the function and ends the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        game::parseSegment(std::string_view(reinterpret_cast<const char*>(data), size), "segments/fuzz.seg", "fuzz");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
