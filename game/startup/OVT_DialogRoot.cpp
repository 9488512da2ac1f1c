/*
 * Gives the views their shared look and ending: the chosen style is kept, paints the background
 * and sets the ink of the labels on it, and complete delivers the answer to the listeners before
 * the view goes.
 */
#include "game/startup/OVT_DialogRoot.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/TextLabel.h"
#include "game/look/Palette.h"
#include "game/startup/OVT_DialogStyle.h"

namespace Overture {

void OVT_DialogRoot::SetStyle(std::shared_ptr<const OVT_DialogStyle> style) {
    finalStyle_ = std::move(style);
    // Without a style the template's own look stays in place.
    if (!finalStyle_) return;
    OVT_ImageSettings::SetImageData(finalStyle_->dialogBackground, background);
    const glm::vec4 ink = game::ui::palette::inkOn(finalStyle_->dialogBackground.color);
    // Only the colour follows the background; a label at alpha 0.6 stays at 0.6.
    for (engine::TextLabel* label : inkLabels)
        if (label) label->color = glm::vec4(glm::vec3(ink), label->color.a);
}

void OVT_DialogRoot::SetData(std::shared_ptr<const OVT_DialogBase>, std::shared_ptr<const OVT_DialogStyle> style) {
    SetStyle(std::move(style));
}

void OVT_DialogRoot::SetLocalizedText(const LocalizedText& text, engine::SceneObject& target) {
    if (auto* label = target.getComponentInChildren<engine::TextLabel>(true)) label->setText(resolve(text));
}

void OVT_DialogRoot::complete(std::shared_ptr<const DialogResult> result) {
    DialogComplete.raise(std::move(result));
    world().destroy(object()); // at the end of the frame
}

} // namespace Overture
