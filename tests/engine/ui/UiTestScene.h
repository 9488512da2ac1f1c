#pragma once
// A world with the UI system and one canvas, and a helper to add rectangles to it.
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

#include <string>

namespace engine::test {

struct UiTestScene {
    World world;
    UiSystem& ui;
    SceneObject& canvasObject;
    Canvas& canvas;

    explicit UiTestScene(glm::vec2 screen = {1080, 1920})
        : ui(world.addSystem<UiSystem>(world, screen)), canvasObject(world.createObject("Canvas")),
          canvas(canvasObject.addComponent<Canvas>()) {}

    // A rectangle of `size` with its bottom-left corner at `position` (canvas units) in `parent`.
    SceneObject& box(const std::string& name, glm::vec2 position, glm::vec2 size, SceneObject* parent = nullptr) {
        SceneObject& o = world.createObject(name, parent ? parent : &canvasObject);
        UiRect& r = o.addComponent<UiRect>();
        r.anchorMin = r.anchorMax = glm::vec2(0);
        r.pivot = glm::vec2(0);
        r.anchoredPosition = position;
        r.size = size;
        return o;
    }

    void click(glm::vec2 at) {
        ui.pointerDown(at);
        ui.pointerUp(at);
    }
};

} // namespace engine::test
