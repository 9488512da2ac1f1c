#pragma once
// Small components on a template's buttons and dropdowns that know their part in a dialog and take
// that part's picture settings from the dialog's style when the view is filled.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/startup/OVT_DialogStyle.h"

#include <vector>

namespace Overture {

class OVT_Appearance : public engine::Component {
public:
    virtual void SetStyle(const OVT_DialogStyle& style);
};

class OVT_ButtonAppearance : public OVT_Appearance {
public:
    enum class ButtonType : int { Accept = 0, Deny = 1, Close = 2, PageLeft = 3, PageRight = 4, Menu = 5 };

    // The settings of the style for this button's part.
    static const OVT_ImageSettings& settingsFor(const OVT_DialogStyle& style, ButtonType type);
    // Applies them to the target image of the button on the same object.
    void SetStyle(const OVT_DialogStyle& style) override;

    ButtonType buttonType = ButtonType::Accept;
};

// On an object with a dropdown: its image takes the style's dropdown settings.
class OVT_DropDownAppearance : public OVT_Appearance {
public:
    void SetStyle(const OVT_DialogStyle& style) override;
};

// The parts of a view that are shown inside it: each one and every object between it and the view
// is switched on. The view itself may be off while it is filled (the viewer fills some views before
// it shows them), which hides nothing of what the template shows.
template <class T>
std::vector<T*> shownParts(const engine::SceneObject& view) {
    std::vector<T*> parts;
    for (T* part : view.getComponentsInChildren<T>(true)) {
        bool shown = true;
        for (const engine::SceneObject* o = &part->object(); o && o != &view; o = o->parent())
            shown = shown && o->activeSelf();
        if (shown) parts.push_back(part);
    }
    return parts;
}

} // namespace Overture
