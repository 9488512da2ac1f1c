/*
 * Registers a listener with the world's Audio system while enabled, and does nothing in a world
 * without one.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"

namespace engine {

void AudioListener::onEnable() {
    if (Audio* audio = world().system<Audio>()) audio->setListener(*this);
}

void AudioListener::onDisable() {
    if (Audio* audio = world().system<Audio>()) audio->clearListener(*this);
}

} // namespace engine
