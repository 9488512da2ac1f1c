#pragma once
// A player that needs no eyes: from the solid things on the street ahead of the runner (colliders
// tagged "Obstracles" or "Lava") it picks the swipe to make now. It keeps to a lane that is free of
// tall blocks far enough ahead for the speed, moves to a better neighbouring lane when that lane is
// clear beside it, jumps low barriers and lava, rolls under high bars and drops fast once what it
// jumped is behind it. Used by the tests that prove every segment passable, and by soak runs.
//
// LaneBot::next(world) is the decision alone; LaneBotPlayer is a component that hands it to the
// runner's Controller every frame, as the swipe recogniser would.
#include "engine/core/Component.h"
#include "game/SwipeDirection.h"

namespace engine {
class World;
}

namespace game {

class Controller;

class LaneBot {
public:
    // The swipe to make now (Null: none), for the runner's Controller in `world`.
    static SwipeDirection next(engine::World& world);
};

class LaneBotPlayer : public engine::Component {
public:
    int swipesMade() const { return swipes_; }

    // After everything moved, so the Controller takes the swipe in the next frame's input step.
    void onAfterFrame() override;

private:
    int swipes_ = 0;
};

} // namespace game
