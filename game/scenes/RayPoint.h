#pragma once
// Keeps the runner's ray origin (the Controller's `raycast` point, on whose object this sits) inside
// the body: at knee height while standing, at the middle of the ball while rolling, so the front ray
// passes under what a roll passes under and still meets what a roll runs into.
#include "engine/core/Component.h"

namespace game {

class RayPoint : public engine::Component {
public:
    float standingHeight = 0.3f; // above the runner's origin; the rolling height is the mover's centre

    // After the Controller's frame step, which shrinks or restores the mover.
    void onFrame() override;
};

} // namespace game
