#pragma once
// One step of a press of the primary pointer (mouse button or first touch), in screen pixels.
#include <glm/glm.hpp>

namespace engine {

class SceneObject;
class UiSystem;

struct PointerEvent {
    glm::vec2 position{0};
    glm::vec2 pressPosition{0};
    glm::vec2 delta{0};                   // since the previous step of this press
    SceneObject* pressedObject = nullptr; // the object hit when the press began
    float scale = 1;                      // canvas units to pixels of the pressed control's canvas
    UiSystem* ui = nullptr;

    // The UI system's selected object as it is now: the pressed control's object, unless the
    // control's own handling selected another (an opened dropdown selects its current option).
    SceneObject* selectedObject() const;
};

} // namespace engine
