// A model file (binary glTF), with the files it names looked for beside it.
#include "engine/render/ModelFile.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        engine::ModelFile::parse(std::span(data, size), "/nonexistent/models/fuzz.glb");
    } catch (const engine::ModelFileError&) {
    }
    return 0;
}
