#pragma once
// Removes its object `time` seconds (of game time) after creation; 0: at the end of that frame.
// For short-lived effects.
#include "engine/core/Component.h"

namespace game {

class DestroyEffect : public engine::Component {
public:
    float time = 0;

    void onCreate() override;
};

} // namespace game
