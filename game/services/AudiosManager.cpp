/*
 * Lets the background source's mute flag decide whether the scene is heard. applySoundSetting sets
 * the flag from the stored setting, onFrame changes it on death and revive, and PlayingSound reads
 * it through gated() before it looks up a group. The same setting switches the three further
 * sources, except in the menu, where they are left alone.
 */
#include "game/services/AudiosManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/ContentNames.h"
#include "game/run/GameControll.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/StorageKeys.h"
#include "game/runner/Controller.h"

namespace game {

AudiosManager* AudiosManager::instance; // before the first run: in the table below

RunStateTable AudiosManager::runStateTable() {
    return {restoredRunStateField("AudiosManager.instance", instance, nullptr)};
}

namespace {
constexpr int kCopGroup = 4; // "Cop" plays the fifth group's clip
}

void AudiosManager::onCreate() {
    LR_WIRED(sourcebg); // the scene's sound builder wires it (game/scenes/SceneSound.cpp)
    instance = this;
    applySoundSetting();
}

void AudiosManager::applySoundSetting() {
    if (!ProtectedPrefs::HasKey(StorageKeys::Mute)) {
        // First launch: sound on.
        ProtectedPrefs::SetInt(StorageKeys::Mute, 1);
        sourcebg->mute = false;
    } else if (ProtectedPrefs::GetInt(StorageKeys::Mute, 1) != 0) {
        // The main menu has no further sources, so rate1 to rate3 are only touched outside it.
        sourcebg->mute = false;
        if (!isMainMenu) enableFurtherSources(true);
    } else {
        sourcebg->mute = true;
        if (!isMainMenu) enableFurtherSources(false);
    }
    // Read back after the branches, so a first launch, which has just stored 1, also leaves 1 here
    // for onFrame.
    svalue = ProtectedPrefs::GetInt(StorageKeys::Mute, 1);
}

void AudiosManager::enableFurtherSources(bool enabled) {
    for (engine::SoundSource* source : {&LR_WIRED(rate1), &LR_WIRED(rate2), &LR_WIRED(rate3)}) {
        source->setEnabled(enabled);
    }
}

void AudiosManager::onFrame() {
    if (isMainMenu) return;
    // The order is the priority: a sound setting of 0 keeps the source muted even when SaveMe is
    // set, and iDie wins over SaveMe. When none of the three applies, the flag stays as it was, so
    // a death's mute lasts until SaveMe.
    if (svalue == 0) {
        if (!sourcebg->mute) sourcebg->mute = true;
    } else if (Controller::iDie) {
        sourcebg->mute = true;
    } else if (GameControll::SaveMe) {
        sourcebg->mute = false;
    }
}

void AudiosManager::onDestroy() {
    // A pointer into a destroyed scene would be followed by the next scene's early requests.
    if (instance == this) instance = nullptr;
}

bool AudiosManager::gated() const { return sourcebg->mute; }

int AudiosManager::FindSound(std::string_view name) const {
    int index = 0;
    for (const SoundGroup& group : musicClips) {
        if (group.soundName == name) return index;
        ++index;
    }
    // Here index equals musicClips.size(), which callers must test before indexing.
    return index;
}

void AudiosManager::PlayingSound(std::string_view name) {
    if (gated()) return;
    // Taken before the lookup, because "Cop" does not play the clip of its own group.
    if (name == Sounds::Cop) return playCop();
    const auto index = static_cast<std::size_t>(FindSound(name));
    if (index == musicClips.size()) {
        log().error("AudiosManager: no sound group named \"" + std::string(name) + "\"");
        return;
    }
    engine::Audio& audio = LR_NEEDS(world().system<engine::Audio>(), "the world's Audio system");
    const engine::SceneObject* camera = world().findWithTag(Tags::MainCamera);
    // Without a tagged main camera, the sound plays at this component's own position.
    const glm::vec3 at = camera ? camera->transform().position() : transform().position();
    audio.playClipAtPoint(musicClips[index].audioClip, at, musicClips[index].volume);
}

void AudiosManager::playCop() {
    const auto named = static_cast<std::size_t>(FindSound(Sounds::Cop));
    // Both groups are needed: the one named "Cop" for its volume and index 4 for the clip. With
    // "Cop" at index 2 of five groups, the clip comes from musicClips[4] and the volume from
    // musicClips[2].
    if (named == musicClips.size() || musicClips.size() <= kCopGroup) {
        log().error("AudiosManager: no sound group named \"Cop\" or fewer than five groups");
        return;
    }
    sourcebg->playOneShot(musicClips[kCopGroup].audioClip, musicClips[named].volume);
}

} // namespace game
