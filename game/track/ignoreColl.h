#pragma once
// A trigger volume (on the runner, reaching ahead of it) that switches off every obstacle it touches
// while the shield is on and the game is not paused, so a shielded runner meets nothing. Obstacles
// switched off stay off; their segment goes with them.
#include "engine/core/Component.h"

namespace game {

class ignoreColl : public engine::Component {
public:
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerEnter(engine::Collider& other) override { onTriggerStay(other); }
};

} // namespace game
