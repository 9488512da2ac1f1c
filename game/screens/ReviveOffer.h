#pragma once
// The revive offer's face: each time the offer shows, it says how many spare lives the player has,
// and a press anywhere on it revives, as the ring's button does. The countdown itself is the run
// controller's (the ring's fill).
#include "engine/core/Component.h"

namespace engine {
class TextLabel;
}

namespace game {

class ReviveOffer : public engine::Component {
public:
    engine::TextLabel* livesLeft = nullptr; // wired by the run screens

    void onEnable() override;
};

} // namespace game
