/*
 * Turns the sounds taken from the audio system into a list of names; without an audio system the
 * list is empty rather than null.
 */
#include "app/automation/PlayedSoundsDump.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"

namespace lanerunner {

nlohmann::json describePlayedSounds(engine::World& world) {
    nlohmann::json names = nlohmann::json::array();
    auto* audio = world.system<engine::Audio>();
    if (!audio) return names;
    for (const engine::PlayedSound& sound : audio->takePlayed()) {
        if (sound.volume > 0 && !sound.loop) names.push_back(sound.name);
    }
    return names;
}

} // namespace lanerunner
