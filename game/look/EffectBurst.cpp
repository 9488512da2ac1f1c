/*
 * Ages by the frame time and scales its object evenly in a straight line from the start scale to
 * the end scale.
 */
#include "game/look/EffectBurst.h"

#include "engine/core/World.h"

#include <algorithm>

namespace game {

void EffectBurst::onCreate() { transform().setLocalScale(glm::vec3(startScale)); }

void EffectBurst::onFrame() {
    age_ += time().frameTime();
    // The clamp holds the end scale once the lifetime is over. With the defaults, 0.3 s gives t =
    // 0.5 and a scale of 0.9.
    const float t = std::clamp(age_ / lifetime, 0.0f, 1.0f);
    transform().setLocalScale(glm::vec3(startScale + (endScale - startScale) * t));
}

} // namespace game
