#pragma once
// A sound file read into memory and checked once, at start: its bytes and its length. The Audio
// system makes its clips from these bytes, so nothing is read from disk while the game plays. A
// WAV file is decoded at load to prove it sound and to learn its length; an OGG file is kept as it
// is (its length is known only once the mixer decodes it).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct SoundFile {
    std::filesystem::path path;
    std::string name; // the file name without its extension: "Coin" for sounds/Coin.wav
    std::vector<std::uint8_t> bytes;
    double seconds = 0; // 0 for an OGG file

    // Throws std::runtime_error "FILE: problem" for a file that can't be read or a WAV file that
    // doesn't decode.
    static SoundFile load(const std::filesystem::path& path);
};

} // namespace engine
