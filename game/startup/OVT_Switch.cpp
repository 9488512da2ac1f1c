/*
 * Shows a toggle's state as a sliding knob and a cover. The Toggle component holds the state, and
 * its change event calls the Toggle method, which only updates the picture.
 */
#include "game/startup/OVT_Switch.h"

#include "engine/core/Fault.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "game/startup/OVT_DialogRoot.h"

namespace Overture {

void OVT_Switch::onCreate() {
    toggle = &LR_NEEDS(getComponent<engine::Toggle>(), "a Toggle beside it");
    toggle->valueChanged.add([this](bool on) { Toggle(on); });
    toggle->setIsOn(false);
    Toggle(false); // the knob and cover as off, whatever the template drew
}

void OVT_Switch::SetData(const LocalizedText& text, glm::vec4 sliderColor) {
    if (label) OVT_DialogRoot::SetLocalizedText(text, *label);
    if (background) background->color = sliderColor;
}

void OVT_Switch::Toggle(bool val) {
    if (Cover) Cover->setActive(!val);
    if (!Switch) return;
    // Anchors and pivot share the same edge, so the knob rests 1 unit inside that end whatever the
    // track's width.
    if (val) {
        Switch->setAnchors({1, 0}, {1, 1});
        Switch->pivot = {1, 0.5f};
        Switch->anchoredPosition = {-1, 0};
    } else {
        Switch->setAnchors({0, 0}, {0, 1});
        Switch->pivot = {0, 0.5f};
        Switch->anchoredPosition = {1, 0};
    }
}

} // namespace Overture
