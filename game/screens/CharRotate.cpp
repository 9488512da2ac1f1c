#include "game/screens/CharRotate.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace game {

void CharRotate::onFrame() {
    if (Player && hasSwiped && deltaX != 0) {
        // Per frame, as the drag feels on a phone, not per second.
        const float degrees = deltaX > 0 ? kDegreesPerFrame : -kDegreesPerFrame;
        Player->setLocalRotation(Player->localRotation() * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
    }
    const engine::Input* input = world().system<engine::Input>();
    if (!input) return;
    for (const engine::Touch& touch : input->touches()) {
        switch (touch.phase) {
        case engine::TouchPhase::Began: began(touch.position); break;
        case engine::TouchPhase::Moved: moved(touch.position); break;
        case engine::TouchPhase::Stationary: break;
        // A touch the system takes away ends the drag too: nobody is left to lift the finger.
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled: ended(); break;
        }
    }
    // The mouse drags like a finger; with fingers down, the pointer is one of them.
    if (!input->touches().empty()) return;
    const glm::vec2 pointer = input->pointerPosition();
    if (input->pointerWentDown())
        began(pointer);
    else if (input->pointerHeld() && pointer != lastPointer_)
        moved(pointer);
    if (input->pointerWentUp()) ended();
    lastPointer_ = pointer;
}

void CharRotate::began(glm::vec2 position) { initialTouch = position; }

void CharRotate::moved(glm::vec2 position) {
    if (hasSwiped || !initialTouch) return;
    deltaX = initialTouch->x - position.x;
    distance = std::abs(deltaX);
    hasSwiped = distance != 0;
}

void CharRotate::ended() {
    hasSwiped = false;
    initialTouch.reset();
}

} // namespace game
