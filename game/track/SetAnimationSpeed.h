#pragma once
// Slows (or speeds) the default clip of the Animation on the same object, and stops that object's
// animation once the runner is dead, so the scenery around a death holds still.
#include "engine/core/Component.h"

namespace engine {
class Animation;
}

namespace game {

class SetAnimationSpeed : public engine::Component {
public:
    float animSpeed = 0.5f;

    void onCreate() override;
    void onFrame() override;

private:
    engine::Animation* animation_ = nullptr;
};

} // namespace game
