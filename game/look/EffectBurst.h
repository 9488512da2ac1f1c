#pragma once
// A short effect: grows its object from `startScale` to `endScale` over `lifetime` seconds of scaled
// time. The effect templates pair it with a DestroyEffect of the same time, which removes the object.
#include "engine/core/Component.h"

namespace game {

class EffectBurst : public engine::Component {
public:
    float lifetime = 0.6f;
    float startScale = 0.5f;
    float endScale = 1.3f;

    void onCreate() override;
    void onFrame() override;

private:
    float age_ = 0;
};

} // namespace game
