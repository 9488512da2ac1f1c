/*
 * Copies colours from a style onto a view's background and button images; where the image or its
 * settings are missing, nothing changes.
 */
#include "game/startup/ViewStyle.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Overture {

void applyBackground(engine::Image* background, const OVT_DialogStyle* style) {
    if (background && style) background->color = style->dialogBackground.color;
}

void applyButton(engine::Button* button, const OVT_ImageSettings* settings) {
    if (!button || !settings) return;
    if (auto* face = button->object().getComponent<engine::Image>()) face->color = settings->color;
}

} // namespace Overture
