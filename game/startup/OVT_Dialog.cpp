#include "game/startup/OVT_Dialog.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "game/Wiring.h"
#include "game/startup/OVT_DialogStyle.h"
#include "game/startup/ViewStyle.h"

namespace Overture {

void OVT_Dialog::onCreate() {
    game::wired(acceptButton, "OVT_Dialog.acceptButton").clicked.add([this] { AcceptClicked(); });
    game::wired(denyButton, "OVT_Dialog.denyButton").clicked.add([this] { DenyClicked(); });
    game::wired(closeButton, "OVT_Dialog.closeButton").clicked.add([this] { CloseClicked(); });
    game::wired(toggleButton, "OVT_Dialog.toggleButton").setIsOn(false);
}

void OVT_Dialog::SetData(std::shared_ptr<const OVT_Dialog_Standard> record,
                         std::shared_ptr<const OVT_DialogStyle> style) {
    finalStyle = style ? style : record->appearance;
    applyBackground(background, finalStyle.get());
    desc = std::move(record);
    game::wired(titleText, "OVT_Dialog.titleText").setText(desc->title.text);
    if (toggleLabel) toggleLabel->setText(desc->toggleText.text);
    if (desc->dialogSource == OVTSource::LOCAL_TEXT)
        game::wired(bodyText, "OVT_Dialog.bodyText").setText(desc->localText.text);
    // A body downloaded from the record's address comes with the web-request layer; until then the
    // template's text stays.
    applyButton(acceptButton, finalStyle ? &finalStyle->acceptButton : nullptr);
    applyButton(denyButton, finalStyle ? &finalStyle->denyButton : nullptr);
    applyButton(closeButton, finalStyle ? &finalStyle->closeButton : nullptr);
    SetButtonVisibility();
}

void OVT_Dialog::SetButtonVisibility() {
    const OVTDialogType type = desc->dialogType;
    const bool toggle = type == OVTDialogType::ToggleAndClose;
    acceptButton->object().setActive(!toggle);
    denyButton->object().setActive(type == OVTDialogType::AcceptAndDeny);
    toggleButton->object().setActive(toggle);
    closeButton->object().setActive(toggle);
}

void OVT_Dialog::CloseClicked() { CloseDialog(toggleButton->isOn() ? OVTResult::Accept : OVTResult::Deny); }

void OVT_Dialog::CloseDialog(OVTResult result) {
    auto answer = std::make_shared<AcceptDenyDialogResult>(desc->name, desc->tag, result, desc);
    desc->ExecuteOnExit(*answer);
    complete(std::move(answer));
}

} // namespace Overture
