// A rig's animation clips file.
#include "engine/anim/ClipFile.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

// Only std::runtime_error and its subclasses count as a refused clips file; any other exception
// escapes and ends the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        engine::ClipFile::parse(std::string_view(reinterpret_cast<const char*>(data), size), "rigs/fuzz.json");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
