#pragma once
// How a sound at a point is heard from the listener: quieter with distance, panned to the side it
// is on. Within kNearDistance a sound is at full volume and drifts to the centre, so sounds played
// at the listener itself come out centred and unchanged.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct SpatialMix {
    float gain = 1; // 0 .. 1
    float pan = 0;  // -1 full left .. +1 full right
};

inline constexpr float kNearDistance = 1;  // units; full volume up to here
inline constexpr float kFarDistance = 100; // units; silent beyond

// Gain falls as kNearDistance / distance (halving per doubling of distance, as sound does in the
// open) and is cut to 0 beyond kFarDistance.
SpatialMix spatialMix(const glm::vec3& listenerPosition, const glm::quat& listenerRotation,
                      const glm::vec3& soundPosition);

} // namespace engine
