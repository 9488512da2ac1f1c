// A flow record file (content/flows/*.json).
#include "game/startup/FlowRecords.h"

#include <cstddef>
#include <cstdint>
#include <string>

// A FlowRecordError is the accepted answer to malformed records; any other exception escapes and
// stops the fuzzer as a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        Overture::FlowRecords::parse(std::string(reinterpret_cast<const char*>(data), size), "flows/fuzz.json");
    } catch (const Overture::FlowRecordError&) {
    }
    return 0;
}
