/*
 * Writes a fixed 44-byte header and then the samples, with every number going through put so the
 * byte order doesn't depend on the machine.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace synth {

namespace {

void put(std::ofstream& out, std::uint32_t value, int bytes) {
    // Lowest byte first, as the format requires: 0x1234 in 2 bytes goes out as 0x34, 0x12.
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

} // namespace

bool writeWav(const std::filesystem::path& path, const std::vector<float>& samples, int rate) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out << "RIFF";
    put(out, 36 + dataBytes, 4);
    out << "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2); // PCM
    put(out, 1, 2); // mono
    put(out, static_cast<std::uint32_t>(rate), 4);
    put(out, static_cast<std::uint32_t>(rate) * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out << "data";
    put(out, dataBytes, 4);
    for (float s : samples) {
        // Clamping comes first, since a value beyond the 16-bit range wouldn't survive the cast.
        // 0.89 becomes 29163.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xffff, 2);
    }
    return static_cast<bool>(out);
}

} // namespace synth
