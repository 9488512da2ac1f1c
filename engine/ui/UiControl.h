#pragma once
// Base of the controls that take the pointer: buttons, toggles, dropdowns, scroll bars and areas.
// A press goes to the top-most control under the pointer that is shown, enabled and interactable;
// a control's target image is tinted by its state: normal, pressed, disabled (not interactable) or
// selected (the current one of a choice, which wins over the others).
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Image;

class UiControl : public UiComponent {
public:
    bool interactable = true;
    Ref<Image> targetImage; // the image on the same object unless set
    glm::vec4 normalTint{1, 1, 1, 1};
    glm::vec4 pressedTint{0.78f, 0.78f, 0.78f, 1};
    glm::vec4 disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
    // Marks the current one of a choice (shown in the selected state); it still takes presses
    // while interactable.
    bool current = false;
    glm::vec4 selectedTint{0.6f, 0.6f, 0.6f, 1};

    enum class State { Normal, Pressed, Disabled, Selected };
    State state() const;

    bool acceptsPointer() const { return interactable && isActiveAndEnabled(); }
    bool isPressed() const { return pressed_; }

    // Called by the UI system. A click is a press released over the same control without a drag.
    virtual void onPointerDown(const PointerEvent&) { pressed_ = true; }
    virtual void onPointerUp(const PointerEvent&) { pressed_ = false; }
    virtual void onClick(const PointerEvent&) {}
    // Controls that scroll take the drag of presses that start on them or on their descendants.
    virtual bool takesDrag() const { return false; }
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}
    // The UI system closes a popup this control opened when a press lands outside it.
    virtual void onPopupDismissed() {}

    void onCreate() override;
    void layout(const PixelRect& rect, float scale) override;
    bool blocksPointer() const override { return true; }

private:
    bool pressed_ = false;
};

} // namespace engine
