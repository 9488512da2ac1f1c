#pragma once
// Pulls coins to the runner while the magnet power-up is on: every physics step, a coin inside this
// object's trigger volume becomes the target and a pull routine starts; the pull draws the target
// towards `magnetAbsorbPos` and shrinks it towards a tenth of its size, until it is within 4 units.
// All pull routines share the target `b` and `isLoop`, so with several coins inside only the one
// reported last is moved until the next physics step, and one routine reaching the point ends all
// of them. Counting is the pickup collector's; a destroyed target ends the pull untouched.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider;
class SceneObject;
} // namespace engine

namespace game {

class Magnet : public engine::Component {
public:
    engine::SceneObject* magnetAbsorbPos = nullptr; // the point coins are pulled to
    bool isLoop = false;                            // a pull is in progress
    engine::Ref<engine::Collider> b;                // the current target

    void onTriggerStay(engine::Collider& other) override;

    // The pull: one step at once, then one per frame, until `isLoop` is found false.
    engine::Routine Com();

private:
    // Moves and shrinks the target once; false when there is no live target to move.
    bool pullStep();
};

} // namespace game
