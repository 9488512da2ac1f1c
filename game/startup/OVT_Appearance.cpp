/*
 * Carries a dialog style over to the pictures and colours of a template's controls. A view calls
 * SetStyle on its shown parts; the button kind picks one settings block by its type, while the
 * dropdown kind also derives its list colours from the face colour.
 */
#include "game/startup/OVT_Appearance.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/look/Palette.h"
#include "game/look/UiShapes.h"

namespace Overture {

void OVT_Appearance::SetStyle(const OVT_DialogStyle&) {}

const OVT_ImageSettings& OVT_ButtonAppearance::settingsFor(const OVT_DialogStyle& style, ButtonType type) {
    switch (type) {
    case ButtonType::Accept: return style.acceptButton;
    case ButtonType::Deny: return style.denyButton;
    case ButtonType::Close: return style.closeButton;
    case ButtonType::PageLeft: return style.pageLeft;
    case ButtonType::PageRight: return style.pageRight;
    case ButtonType::Menu: return style.menuButton;
    }
    // A number outside the enum gets the Accept look.
    return style.acceptButton;
}

void OVT_ButtonAppearance::SetStyle(const OVT_DialogStyle& style) {
    auto* button = getComponent<engine::Button>();
    if (!button) return;
    engine::Image* face = button->targetImage.get();
    // The button's target image goes first; with neither image present, SetImageData gets null and
    // returns.
    if (!face) face = getComponent<engine::Image>();
    OVT_ImageSettings::SetImageData(settingsFor(style, buttonType), face);
}

void OVT_DropDownAppearance::SetStyle(const OVT_DialogStyle& style) {
    auto* list = getComponent<engine::Dropdown>();
    if (!list) return;
    OVT_ImageSettings::SetImageData(style.dropDown, getComponent<engine::Image>());
    // The caption and the opened list read on the dropdown's face.
    const glm::vec4 ink = game::ui::palette::inkOn(style.dropDown.color);
    if (auto* caption = list->captionText.get()) caption->color = ink;
    list->listColor = style.dropDown.color;
    list->textColor = ink;
    // Tints of the face moved part of the way to the ink: a face channel of 1.0 and an ink channel
    // of 0.0 give 0.88 for the bar and 0.55 for the handle.
    list->scrollBarColor = glm::mix(style.dropDown.color, ink, 0.12f);
    list->handleColor = glm::mix(style.dropDown.color, ink, 0.45f);
    list->selectedItemColor = glm::mix(style.dropDown.color, style.menuButton.color, 0.45f);
    list->listSprite = style.dropDown.sprite.empty() ? nullptr : game::ui::shapeSprite(style.dropDown.sprite);
}

} // namespace Overture
