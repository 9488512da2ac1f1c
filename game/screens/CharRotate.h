#pragma once
// Turns the shop's preview model while the player drags sideways, with a finger or the mouse: the
// first sideways movement of a drag sets the direction (to the left: +3 degrees a frame about the
// model's vertical axis, to the right: -3), and the model keeps turning every frame, also while
// the finger rests, until it is lifted or the system takes the touch away.
#include "engine/core/Component.h"

#include <glm/vec2.hpp>

#include <optional>

namespace engine {
class Transform;
} // namespace engine

namespace game {

class CharRotate : public engine::Component {
public:
    static constexpr float kDegreesPerFrame = 3;

    engine::Transform* Player = nullptr; // the preview model
    // Where the current drag began, in screen pixels; none between drags.
    std::optional<glm::vec2> initialTouch;
    float distance = 0; // length of the drag's first sideways movement
    float deltaX = 0;   // its signed length, start x - current x
    bool hasSwiped = false;

    void onFrame() override;

private:
    void began(glm::vec2 position);
    void moved(glm::vec2 position);
    void ended();
    glm::vec2 lastPointer_{0.0f};
};

} // namespace game
