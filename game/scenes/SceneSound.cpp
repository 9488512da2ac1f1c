#include "game/scenes/SceneSound.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/World.h"
#include "game/services/AudiosManager.h"

namespace game {

namespace {

struct GroupSpec {
    const char* name;
    float volume;
};

// "Cop" is fifth: it plays the fifth group's clip, so here that is its own siren. Coins come often,
// so they are the softest.
constexpr GroupSpec kGroups[] = {
    {"Swipe", 0.7f}, {"Jump", 0.8f},  {"Hit", 1.0f},  {"Zomb", 0.9f}, {"Cop", 0.8f},
    {"Coin", 0.5f},  {"Power", 0.9f}, {"Item", 0.8f}, {"Life", 0.9f}, {"Push", 0.8f},
};
constexpr float kMusicVolume = 0.45f;

} // namespace

AudiosManager& buildSceneSound(engine::World& world, bool isMainMenu) {
    engine::Audio* audio = world.system<engine::Audio>();
    engine::SceneObject& object = world.createObject("AudiosManager");

    auto& music = object.addComponent<engine::SoundSource>();
    music.clip = audio ? audio->loadSound("Music") : nullptr;
    music.loop = true;
    music.volume = kMusicVolume;
    music.playWhenEnabled = true;

    auto& manager = object.addComponent<AudiosManager>();
    manager.isMainMenu = isMainMenu;
    manager.sourcebg = &music;
    for (const GroupSpec& g : kGroups) {
        manager.musicClips.push_back({audio ? audio->loadSound(g.name) : nullptr, g.name, g.volume});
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
