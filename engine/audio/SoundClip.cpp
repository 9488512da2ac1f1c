#include "engine/audio/SoundClip.h"

#include "engine/audio/MixerLibrary.h"

namespace engine {

SoundClip::SoundClip(std::filesystem::path path, double seconds, Mix_Chunk* samples)
    : path_(std::move(path)), name_(path_.stem().string()), seconds_(seconds), samples_(samples) {}

SoundClip::~SoundClip() {
    // Samples exist only once the mixer library is loaded.
    if (samples_) MixerLibrary::loaded()->freeChunk(samples_);
}

} // namespace engine
