/*
 * Builds a menu from a flow and reports what the player presses. SetData makes a button for each
 * non-empty entry; a press travels from the Button through the entry's Clicked to menuClicked, and
 * the menu stays open. Accept and Deny end it through close, which answers for the flow itself.
 */
#include "game/startup/OVT_FlowMenu.h"

#include "engine/core/Fault.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/startup/OVT_Appearance.h"
#include "game/startup/OVT_DialogStyle.h"

namespace Overture {

void OVT_FlowMenuButton::onCreate() {
    LR_NEEDS(getComponent<engine::Button>(), "a Button beside it").clicked.add([this] { Click(); });
}

void OVT_FlowMenuButton::SetData(std::shared_ptr<const OVT_FlowItem> item,
                                 const std::shared_ptr<const OVT_DialogStyle>& style) {
    // Drops the listeners of an earlier filling, so a press reaches only those added after this
    // call.
    Clicked.clear();
    locStrEvt = object().getComponentInChildren<engine::TextLabel>(true);
    data = std::move(item);
    if (locStrEvt) showLocalizedText(*locStrEvt, data ? data->title : LocalizedText{});
    if (auto* look = object().getComponentInChildren<OVT_ButtonAppearance>(true); look && style) look->SetStyle(*style);
}

// Takes a flow, not a dialog record, so it hides the root's SetData instead of overriding it: call
// it on the menu type.
void OVT_FlowMenu::SetData(std::shared_ptr<const OVT_Flow> menuFlow, std::shared_ptr<const OVT_DialogStyle> style) {
    SetStyle(style ? style : menuFlow->appearance);
    flow = std::move(menuFlow);
    if (titleText) SetLocalizedText(flow->title, titleText->object());
    menuClicked.clear();
    LR_ASSERT(buttonTemplate, "not wired: OVT_FlowMenu.buttonTemplate");
    int index = 0;
    for (const auto& entry : flow->dialogsAndSubFlows) {
        if (!entry) continue; // an empty entry ends a run; a menu has nothing to open for it
        // The index counts buttons made, not entries: for A, empty, B the two buttons get 0 and 1,
        // with no gap.
        engine::SceneObject& made = buttonTemplate(*this, *entry, index++);
        auto& button = LR_NEEDS(made.getComponent<OVT_FlowMenuButton>(), "an OVT_FlowMenuButton on the menu's button");
        button.SetData(entry, finalStyle());
        button.Clicked.add([this](std::shared_ptr<const OVT_FlowItem> item) { MenuButtonClick(item); });
    }
    LR_WIRED(acceptButton).clicked.add([this] { Accept(); });
    LR_WIRED(denyButton).clicked.add([this] { Deny(); });
    // Set before the styling below, which skips a Deny that is switched off.
    denyButton->object().setActive(flow->denyButtonOnMenu);
    if (finalStyle())
        for (auto* look : shownParts<OVT_ButtonAppearance>(object())) look->SetStyle(*finalStyle());
}

void OVT_FlowMenu::close(OVTResult result) {
    complete(std::make_shared<AcceptDenyDialogResult>(flow->name, flow->tag, result));
}

} // namespace Overture
