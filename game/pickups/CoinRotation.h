#pragma once
// Prepares pickups ahead of the runner as they enter this object's trigger volume: a coin starts its
// own spinning clip (every time it enters), and an item whose mission was completed and paid is
// hidden for good, so paid items no longer show on the track. Other pickups are left alone.
#include "engine/core/Component.h"

namespace game {

class CoinRotation : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;
};

} // namespace game
