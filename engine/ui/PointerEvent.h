#pragma once
// One step of a press of the primary pointer (mouse button or first touch), in screen pixels.
#include <glm/glm.hpp>

namespace engine {

class SceneObject;

struct PointerEvent {
    glm::vec2 position{0};
    glm::vec2 pressPosition{0};
    glm::vec2 delta{0};                 // since the previous step of this press
    SceneObject* pressedObject = nullptr; // the object hit when the press began
    float scale = 1;                    // canvas units to pixels of the pressed control's canvas
};

} // namespace engine
