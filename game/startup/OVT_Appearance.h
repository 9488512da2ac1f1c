#pragma once
// Small components on a template's buttons and dropdowns that know their part in a dialog and take
// that part's picture settings from the dialog's style when the view is filled.
#include "engine/core/Component.h"
#include "game/startup/OVT_DialogStyle.h"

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

} // namespace Overture
