#include "game/scenes/SceneSound.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/World.h"
#include "game/ContentNames.h"
#include "game/content/GameContent.h"
#include "game/content/LoadedContent.h"
#include "game/services/AudiosManager.h"

namespace game {

namespace {

struct GroupSpec {
    std::string_view name;
    float volume;
};

// "Cop" is fifth: it plays the fifth group's clip, so here that is its own siren. Coins come often,
// so they are the softest.
constexpr GroupSpec kGroups[] = {
    {Sounds::Swipe, 0.7f}, {Sounds::Jump, 0.8f},  {Sounds::Hit, 1.0f},    {Sounds::Zomb, 0.9f}, {Sounds::Cop, 0.8f},
    {Sounds::Coin, 0.5f},  {Sounds::Power, 0.9f}, {Sounds::Item, 0.8f},   {Sounds::Life, 0.9f}, {Sounds::Push, 0.8f},
    {Sounds::Click, 0.6f}, {Sounds::Buy, 0.9f},   {Sounds::Refuse, 0.8f},
};
constexpr float kMusicVolume = 0.45f;

} // namespace

AudiosManager& buildSceneSound(engine::World& world, bool isMainMenu) {
    engine::Audio* audio = world.system<engine::Audio>();
    const SoundLibrary& sounds = contentOf(world).sounds;
    engine::SceneObject& object = world.createObject("AudiosManager");

    auto& music = object.addComponent<engine::SoundSource>();
    music.clip = audio ? audio->clip(sounds.sound(Sounds::Music)) : nullptr;
    music.loop = true;
    music.isMusic = true;
    music.volume = kMusicVolume;
    music.playWhenEnabled = true;

    auto& manager = object.addComponent<AudiosManager>();
    manager.isMainMenu = isMainMenu;
    manager.sourcebg = &music;
    for (const GroupSpec& g : kGroups) {
        manager.musicClips.push_back(
            {audio ? audio->clip(sounds.sound(g.name)) : nullptr, std::string(g.name), g.volume});
    }
    if (!isMainMenu) {
        // Free for scene sounds of their own (the chaser, the hazards); silent until given a clip.
        engine::SoundSource** further[] = {&manager.rate1, &manager.rate2, &manager.rate3};
        int n = 1;
        for (engine::SoundSource** source : further) {
            *source = &world.createObject("rate" + std::to_string(n++), &object).addComponent<engine::SoundSource>();
        }
    }
    return manager;
}

} // namespace game
