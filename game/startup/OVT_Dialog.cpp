#include "game/startup/OVT_Dialog.h"

#include "engine/core/Fault.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "game/startup/OVT_DialogStyle.h"
#include "game/startup/ViewStyle.h"

namespace Overture {

void OVT_Dialog::onCreate() {
    LR_WIRED(acceptButton).clicked.add([this] { AcceptClicked(); });
    LR_WIRED(denyButton).clicked.add([this] { DenyClicked(); });
    LR_WIRED(closeButton).clicked.add([this] { CloseClicked(); });
    LR_WIRED(toggleButton).setIsOn(false);
}

void OVT_Dialog::SetData(std::shared_ptr<const OVT_Dialog_Standard> record,
                         std::shared_ptr<const OVT_DialogStyle> style) {
    finalStyle = style ? style : record->appearance;
    applyBackground(background, finalStyle.get());
    desc = std::move(record);
    LR_WIRED(titleText).setText(desc->title.text);
    if (toggleLabel) toggleLabel->setText(desc->toggleText.text);
    if (desc->dialogSource == OVTSource::LOCAL_TEXT) LR_WIRED(bodyText).setText(desc->localText.text);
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
