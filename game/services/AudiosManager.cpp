#include "game/services/AudiosManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"

namespace game {

AudiosManager* AudiosManager::instance; // before the first run: in the table below

RunStateTable AudiosManager::runStateTable() {
    return {restoredRunStateField("AudiosManager.instance", instance, nullptr)};
}

void AudiosManager::onDestroy() {
    // A pointer into a destroyed scene would be followed by the next scene's early requests.
    if (instance == this) instance = nullptr;
}

void AudiosManager::PlayingSound(std::string_view name) {
    engine::Audio* audio = world().system<engine::Audio>();
    if (!audio) return;
    const engine::SoundClip* clip = audio->loadSound(name);
    const auto* listener = world().findComponent<engine::AudioListener>();
    audio->playClipAtPoint(clip, listener ? listener->transform().position() : transform().position());
}

} // namespace game
