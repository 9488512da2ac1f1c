#pragma once
// The dump's "sounds": the names of the sounds heard since the last dump, oldest first. A sound
// started unheard (its source muted, or at no volume) is left out, and so is the looping
// background music, which would otherwise open every list.
#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace lanerunner {

nlohmann::json describePlayedSounds(engine::World& world);

} // namespace lanerunner
