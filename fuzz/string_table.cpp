// A string table file (content/l10n/*.json).
#include "engine/l10n/StringTable.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Bad tables may be refused with StringTableError alone; another exception type passes through and
// stops the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        engine::StringTable::parse(std::string(reinterpret_cast<const char*>(data), size), "de");
    } catch (const engine::StringTableError&) {
    }
    return 0;
}
