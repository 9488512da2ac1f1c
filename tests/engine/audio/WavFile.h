#pragma once
// Writes small 16-bit mono PCM WAV files for the sound tests.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>

namespace engine::testing_wav {

inline void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// `seconds` of sound at `rate` frames per second; sample(i) gives frame i (silence by default).
inline std::filesystem::path writeWav(const std::filesystem::path& path, double seconds, int rate,
                                      const std::function<std::uint16_t(std::uint32_t)>& sample = {}) {
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    put(out, 36 + frames * 2, 4);
    out << "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2); // PCM
    put(out, 1, 2); // mono
    put(out, static_cast<std::uint32_t>(rate), 4);
    put(out, static_cast<std::uint32_t>(rate * 2), 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out << "data";
    put(out, frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) put(out, sample ? sample(i) : 0, 2);
    return path;
}

} // namespace engine::testing_wav
