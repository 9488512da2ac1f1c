#include "engine/audio/SoundClip.h"

#include <SDL_mixer.h>

namespace engine {

SoundClip::SoundClip(std::filesystem::path path, double seconds, Mix_Chunk* samples)
    : path_(std::move(path)), name_(path_.stem().string()), seconds_(seconds), samples_(samples) {}

SoundClip::~SoundClip() {
    if (samples_) Mix_FreeChunk(samples_);
}

} // namespace engine
