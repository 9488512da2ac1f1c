// The automation script's parser, line reader included.
#include "app/automation/Script.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lanerunner::parseScript(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
