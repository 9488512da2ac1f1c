#include "engine/audio/Spatial.h"

#include <algorithm>

namespace engine {

SpatialMix spatialMix(const glm::vec3& listenerPosition, const glm::quat& listenerRotation,
                      const glm::vec3& soundPosition) {
    // Far from the origin float positions are coarse; the offset is what matters.
    const glm::vec3 offset = glm::inverse(listenerRotation) * (soundPosition - listenerPosition);
    const float distance = glm::length(offset);
    SpatialMix mix;
    if (distance > kFarDistance) {
        mix.gain = 0;
    } else if (distance > kNearDistance) {
        mix.gain = kNearDistance / distance;
    }
    mix.pan = std::clamp(offset.x / std::max(distance, kNearDistance), -1.0f, 1.0f);
    return mix;
}

} // namespace engine
