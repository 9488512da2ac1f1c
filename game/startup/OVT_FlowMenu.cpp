#include "game/startup/OVT_FlowMenu.h"

#include "engine/core/Fault.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/startup/ViewStyle.h"

namespace Overture {

void OVT_FlowMenu::SetData(std::shared_ptr<const OVT_Flow> menuFlow, std::shared_ptr<const OVT_DialogStyle> style) {
    finalStyle = style ? style : menuFlow->appearance;
    applyBackground(background, finalStyle.get());
    flow = std::move(menuFlow);
    if (titleText) titleText->setText(flow->title.text);
    LR_ASSERT(buttonTemplate, "not wired: OVT_FlowMenu.buttonTemplate");
    int index = 0;
    for (const auto& entry : flow->dialogsAndSubFlows) {
        if (!entry) continue;
        engine::Button& button = buttonTemplate(*this, *entry, index++);
        applyButton(&button, finalStyle ? &finalStyle->menuButton : nullptr);
        button.clicked.add([this, entry] { MenuButtonClick(entry); });
    }
    LR_WIRED(acceptButton).clicked.add([this] { Accept(); });
    LR_WIRED(denyButton).clicked.add([this] { Deny(); });
    applyButton(acceptButton, finalStyle ? &finalStyle->acceptButton : nullptr);
    applyButton(denyButton, finalStyle ? &finalStyle->denyButton : nullptr);
    denyButton->object().setActive(flow->denyButtonOnMenu);
}

void OVT_FlowMenu::close(OVTResult result) {
    complete(std::make_shared<AcceptDenyDialogResult>(flow->name, flow->tag, result));
}

} // namespace Overture
