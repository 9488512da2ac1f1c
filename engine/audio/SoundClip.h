#pragma once
// A loaded sound (WAV or OGG), shared by everything that plays it. The Audio system owns clips and
// keeps them for its lifetime. In a silent run there is no sample data, only the name and length,
// so silent playback still lasts as long as the sound would.
#include <filesystem>
#include <string>

struct Mix_Chunk;

namespace engine {

class SoundClip {
public:
    SoundClip(std::filesystem::path path, double seconds, Mix_Chunk* samples);
    ~SoundClip();
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    // The file name without its extension: "Coin" for sounds/Coin.wav.
    const std::string& name() const { return name_; }
    const std::filesystem::path& path() const { return path_; }
    double seconds() const { return seconds_; }
    Mix_Chunk* samples() const { return samples_; } // null in a silent run

private:
    std::filesystem::path path_;
    std::string name_;
    double seconds_;
    Mix_Chunk* samples_;
};

} // namespace engine
