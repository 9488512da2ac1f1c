/*
 * Shows a standard dialog record and answers with accept or deny. The button handlers are
 * connected at creation; SetData then applies style, title, toggle and body text and finally shows
 * the buttons the dialog type calls for. A body to be downloaded arrives later, through a routine
 * that spans frames. CloseDialog builds the result and completes the dialog.
 */
#include "game/startup/OVT_Dialog.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/net/WebRequests.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "game/startup/OVT_Appearance.h"
#include "game/startup/OVT_DialogStyle.h"
#include "game/startup/OVT_Switch.h"

namespace Overture {

// Connected here and not in SetData, so filling the view adds no second handler. The three buttons
// must be wired before creation.
void OVT_Dialog::onCreate() {
    LR_WIRED(acceptButton).clicked.add([this] { AcceptClicked(); });
    LR_WIRED(denyButton).clicked.add([this] { DenyClicked(); });
    LR_WIRED(closeButton).clicked.add([this] { CloseClicked(); });
}

// The style is set first because the toggle's colour and the button looks below read finalStyle().
void OVT_Dialog::SetData(std::shared_ptr<const OVT_DialogBase> record, std::shared_ptr<const OVT_DialogStyle> style) {
    SetStyle(style ? style : record->appearance);
    desc = std::dynamic_pointer_cast<const OVT_Dialog_Standard>(record);
    LR_ASSERT(desc, "OVT_Dialog shows standard dialogs only");
    SetLocalizedText(desc->title, LR_WIRED(titleText).object());
    // Without a style the track keeps the template's colour.
    OVT_Switch& toggle = LR_WIRED(toggleButton);
    // The track colour comes from the style, else from the toggle's background, else it is opaque
    // white.
    toggle.SetData(desc->toggleText, finalStyle()        ? finalStyle()->sliderColor
                                     : toggle.background ? toggle.background->color
                                                         : glm::vec4(1));
    // Any other source leaves the body text as it is.
    if (desc->dialogSource == OVTSource::DOWNLOAD_AND_SHOW)
        GetRequest(resolve(desc->URL));
    else if (desc->dialogSource == OVTSource::LOCAL_TEXT)
        SetLocalizedText(desc->localText, LR_WIRED(bodyText).object());
    // Only what the template shows now takes the style: a part it keeps hidden keeps its own look.
    if (finalStyle())
        for (auto* look : shownParts<OVT_ButtonAppearance>(object())) look->SetStyle(*finalStyle());
    // Runs after the styling pass, which goes by what is switched on: hiding or showing buttons
    // earlier would change which of them get the style.
    SetButtonVisibility();
}

// Sets each part on or off explicitly, so the result for a known type does not depend on the
// template's state. Parts that are not wired are skipped.
void OVT_Dialog::SetButtonVisibility() {
    const auto show = [](auto* part, bool shown) {
        if (part) part->object().setActive(shown);
    };
    switch (desc->dialogType) {
    case OVTDialogType::AcceptOnly:
    case OVTDialogType::AcceptAndDeny:
        show(acceptButton, true);
        show(denyButton, desc->dialogType == OVTDialogType::AcceptAndDeny);
        show(toggleButton, false);
        show(closeButton, false);
        if (closePanel) closePanel->setActive(false);
        break;
    case OVTDialogType::ToggleAndClose:
        show(acceptButton, false);
        show(denyButton, false);
        show(toggleButton, true);
        show(closeButton, true);
        if (closePanel) closePanel->setActive(true);
        break;
    }
}

// Closing is an answer too: toggle on gives Accept, toggle off gives Deny.
void OVT_Dialog::CloseClicked() { CloseDialog(toggleButton->toggle->isOn() ? OVTResult::Accept : OVTResult::Deny); }

void OVT_Dialog::CloseDialog(OVTResult result) {
    auto answer = std::make_shared<AcceptDenyDialogResult>(desc->name, desc->tag, result, desc);
    // Must precede complete, because the answer is moved away there.
    desc->ExecuteOnExit(*answer);
    complete(std::move(answer));
}

// The routine gets the dialog and address as parameters, not captures: parameters live in the
// coroutine's frame, while captures would die with the temporary lambda at the first suspension.
void OVT_Dialog::GetRequest(std::string uri) {
    startRoutine([](OVT_Dialog& self, std::string address) -> engine::Routine {
        auto* web = self.world().system<engine::WebRequests>();
        // Only the last path segment goes into the log: "a/b/terms.html" gives "terms.html".
        // Without a slash, npos + 1 wraps to 0 and the whole address is kept.
        const std::string page = address.substr(address.find_last_of('/') + 1);
        if (!web) {
            self.log().error(page + ": Error: no web requests on this device");
            co_return;
        }
        // Held in a member so that the request outlasts each wait for the next frame.
        self.request_ = web->get(address);
        // Answered in the input step of a later frame, within the request layer's time limit.
        while (!self.request_->done()) co_await engine::NextFrame{};
        // Refers into request_, so it must not be used once that is cleared below. On either kind
        // of error the body keeps the text it had.
        const engine::WebRequest& request = *self.request_;
        // A status that is no success (a redirect is never followed) is the protocol's error; no
        // status at all is the connection's.
        if (request.status() >= 300)
            self.log().error(page + ": HTTP Error: " + request.error());
        else if (!request.error().empty())
            self.log().error(page + ": Error: " + request.error());
        else
            self.bodyText->setText(request.text());
        self.request_ = nullptr;
    }(*this, std::move(uri)));
}

} // namespace Overture
