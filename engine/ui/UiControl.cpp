/*
 * Finds a control's target image at creation when none is set, then rewrites that image's tint
 * from the control's state at each layout.
 */
#include "engine/ui/UiControl.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace engine {

void UiControl::onCreate() {
    if (!targetImage) targetImage = object().getComponent<Image>();
}

void UiControl::layout(const PixelRect&, float) {
    Image* image = targetImage.get();
    if (!image) return;
    if (!interactable) {
        image->tint = disabledTint;
    } else {
        image->tint = pressed_ ? pressedTint : normalTint;
    }
}

} // namespace engine
