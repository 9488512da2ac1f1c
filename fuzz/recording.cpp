// Recorded runs given to --replay.
#include "app/automation/Recording.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

// Nothing is caught here, so read must cope with any bytes without throwing; its result is
// dropped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    lanerunner::Recording::read(in);
    return 0;
}
