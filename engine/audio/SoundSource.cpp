/*
 * Passes the source's clip and one-shots to the Audio system but remembers just the clip's voice,
 * in voice_. So stop() and isPlaying() concern the clip alone, while onDisable() ends the
 * one-shots too.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"

namespace engine {

void SoundSource::play() {
    Audio* a = audio();
    if (!a || !clip || !isActiveAndEnabled()) return;
    // The old voice is stopped before voice_ is overwritten; afterwards stop() could no longer
    // reach it.
    a->stopVoice(voice_);
    voice_ = a->startSourceVoice(*this, *clip, 1, loop);
}

void SoundSource::stop() {
    if (Audio* a = audio()) a->stopVoice(voice_);
    voice_ = 0;
}

bool SoundSource::isPlaying() const {
    const Audio* a = audio();
    return a && a->isPlaying(voice_);
}

void SoundSource::playOneShot(const SoundClip* oneShot, float volumeScale) {
    Audio* a = audio();
    if (!a || !oneShot || !isActiveAndEnabled()) return;
    a->startSourceVoice(*this, *oneShot, volumeScale, false);
}

void SoundSource::onEnable() {
    if (playWhenEnabled) play();
}

void SoundSource::onDisable() {
    if (Audio* a = audio()) a->stopVoicesOf(*this);
    voice_ = 0;
}

void SoundSource::onDestroy() { onDisable(); }

Audio* SoundSource::audio() const { return world().system<Audio>(); }

} // namespace engine
