/*
 * Derives a control's state from its flags and writes the matching tint to its target image on
 * each layout, overwriting a tint set elsewhere.
 */
#include "engine/ui/UiControl.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace engine {

void UiControl::onCreate() {
    // A target chosen before creation is kept; otherwise it stays empty if nothing is found.
    if (!targetImage) targetImage = object().getComponent<Image>();
}

UiControl::State UiControl::state() const {
    if (current) return State::Selected;
    if (!interactable) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

void UiControl::layout(const PixelRect&, float) {
    Image* image = targetImage.get();
    if (!image) return;
    switch (state()) {
    case State::Normal: image->tint = normalTint; break;
    case State::Pressed: image->tint = pressedTint; break;
    case State::Disabled: image->tint = disabledTint; break;
    case State::Selected: image->tint = selectedTint; break;
    }
}

} // namespace engine
