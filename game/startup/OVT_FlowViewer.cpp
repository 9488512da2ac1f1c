/*
 * Walks a flow and puts its items on screen one at a time, each answer leading to the next item.
 * TriggerNextItem selects an item, ShowItem opens it as a dialog or as a nested viewer, and the
 * view's answer comes back through the Return methods. These keep it as previousDialogResult,
 * which a later choosing flow tests, and raise it to the outside. A nested viewer reports to the
 * one that launched it, so answers climb to the outermost viewer. A menu instead opens items on
 * request and ends the flow with its own answer.
 */
#include "game/startup/OVT_FlowViewer.h"

#include "engine/core/Fault.h"
#include "engine/core/World.h"
#include "engine/ui/Toggle.h"
#include "game/startup/OVT_AgeGate.h"
#include "game/startup/OVT_Dialog.h"
#include "game/startup/OVT_DialogBase.h"
#include "game/startup/OVT_Flow.h"
#include "game/startup/OVT_FlowMenu.h"
#include "game/startup/OVT_LanguageSelect.h"
#include "game/startup/OVT_Switch.h"

namespace Overture {

// flow and world must be set before this call. The index starts at -1 because TriggerNextItem
// steps forward before it looks.
void OVT_FlowViewer::ShowDialogs(engine::SceneObject* parentNode, std::shared_ptr<const OVT_DialogStyle> style,
                                 std::shared_ptr<const DialogResult> previousResult) {
    itemIndex = -1;
    parent = parentNode;
    styleOverride = std::move(style);
    previousDialogResult = std::move(previousResult);
    TriggerNextItem();
}

void OVT_FlowViewer::TriggerNextItem() {
    if (flow->chooseDialogFromPreviousResult) {
        // The mark sits on the shared flow record, not on this viewer. It lets a choosing flow
        // show one item: when that item is done, the next call ends the flow here.
        if (flow->chooseDialogComplete) return finish();
        // With no answer before it there is nothing to choose by: the flow shows nothing.
        const std::string text = previousDialogResult ? previousDialogResult->GetResultAsString() : "null";
        // The first passing entry wins, so table order matters: with tests for at least 18 and
        // then at least 13, an age of 20 takes the first, 15 the second, and 10 ends the flow with
        // nothing shown.
        for (const DialogChoiceEntry& entry : flow->dialogChoice) {
            if (!entry.comparison || !entry.comparison->CheckValue(text)) continue;
            flow->chooseDialogComplete = true;
            ShowItem(flow->dialogsAndSubFlows[static_cast<std::size_t>(entry.dialogIndex)], parent, false);
            return;
        }
        return finish();
    }
    const int count = static_cast<int>(flow->dialogsAndSubFlows.size());
    // The index outlives the call, so the walk resumes past the item just shown: if entry 0 was
    // not valid and entry 1 was shown, the next call starts at 2.
    for (++itemIndex; itemIndex < count; ++itemIndex) {
        const auto& entry = flow->dialogsAndSubFlows[static_cast<std::size_t>(itemIndex)];
        // An empty entry ends the run, even when others follow it.
        if (!entry) break;
        if (CheckValidity(*entry)) return ShowItem(entry, parent, false);
    }
    finish();
}

void OVT_FlowViewer::finish() { flowComplete.raise(); }

// The field name serves only the fault message, so a missing template is reported by the member
// that should have named it.
engine::SceneObject* OVT_FlowViewer::make(const std::string& templateName, engine::SceneObject* under,
                                          const char* field) {
    engine::World& w = LR_PRESENT(world, "OVT_FlowViewer.world");
    return &LR_PRESENT(w.instantiate(templateName, {}, {1, 0, 0, 0}, under),
                       (std::string("OVT_FlowViewer.") + field).c_str());
}

bool OVT_FlowViewer::CheckValidity(const OVT_FlowItem& item) const {
    if (!item.EnabledAndOnCorrectSystem()) return false;
    // A redirecting dialog is passed over in the run because ShowDialog gives no answer for it,
    // and the run would wait for one.
    if (const auto* dialog = dynamic_cast<const OVT_DialogBase*>(&item))
        return !dialog->RedirectsToWebsite && dialog->SelfCheck();
    return true;
}

void OVT_FlowViewer::ShowItem(const std::shared_ptr<const OVT_FlowItem>& flowItem, engine::SceneObject* parentNode,
                              bool doNotTriggerNext) {
    if (!flowItem) return;
    if (auto dialog = std::dynamic_pointer_cast<const OVT_DialogBase>(flowItem))
        return ShowDialog(dialog, parentNode, doNotTriggerNext);
    if (auto subFlow = std::dynamic_pointer_cast<const OVT_Flow>(flowItem)) return LaunchSubFlow(subFlow, parent);
}

void OVT_FlowViewer::ShowDialog(const std::shared_ptr<const OVT_DialogBase>& desc, engine::SceneObject* parentNode,
                                bool doNotTriggerNext) {
    // The flag is fixed when the view is made: an item opened from a menu only reports its answer,
    // one opened by the walk also moves the flow on.
    auto listener = [this, doNotTriggerNext](std::shared_ptr<const DialogResult> result) {
        if (doNotTriggerNext)
            ReturnResultOnly(std::move(result));
        else
            ReturnResultAndTrigger(std::move(result));
    };
    if (desc->RedirectsToWebsite) {
        if (openAddress) openAddress(desc->URL.text);
        return;
    }
    // The iOS tracking record derives from the standard one and is shown here too.
    if (auto standard = std::dynamic_pointer_cast<const OVT_Dialog_Standard>(desc)) {
        engine::SceneObject* view = make(OVTStandardDialogTemplate, parentNode, "OVTStandardDialogTemplate");
        view->setActive(false);
        auto* dialog = view->getComponent<OVT_Dialog>();
        dialog->DialogComplete.add(listener);
        view->setActive(true);
        dialog->SetData(standard, effectiveStyle());
        // Only a stored 1 turns the switch on; another number turns it off, and no stored answer
        // leaves it as it is.
        if (standard->dialogType == OVTDialogType::ToggleAndClose && storedAnswer)
            if (std::optional<int> stored = storedAnswer(standard->name))
                dialog->toggleButton->toggle->setIsOn(*stored == 1);
    } else if (std::dynamic_pointer_cast<const OVT_Dialog_Language>(desc)) {
        engine::SceneObject* view = make(OVTLanguageTemplate, parentNode, "OVTLanguageTemplate");
        view->setActive(true);
        auto* language = view->getComponentInChildren<OVT_LanguageSelect>(true);
        language->SetData(desc, effectiveStyle());
        language->DialogComplete.add(listener);
    } else if (std::dynamic_pointer_cast<const OVT_Dialog_AgeGate>(desc)) {
        engine::SceneObject* view = make(OVTAgeGateTemplate, parentNode, "OVTAgeGateTemplate");
        view->setActive(true);
        auto* ageGate = view->getComponent<OVT_AgeGate>();
        ageGate->SetData(desc, effectiveStyle());
        ageGate->DialogComplete.add(listener);
    }
}

// An override from outside beats the flow's own forced appearance. Null lets a view such as the
// age gate or the menu fall back to its record's appearance.
std::shared_ptr<const OVT_DialogStyle> OVT_FlowViewer::effectiveStyle() const {
    if (styleOverride) return styleOverride;
    if (flow->forceAppearanceOnChildren) return flow->appearance;
    return nullptr;
}

void OVT_FlowViewer::LaunchSubFlow(const std::shared_ptr<const OVT_Flow>& subFlow, engine::SceneObject* parentNode) {
    // The callbacks below and those in the views hold plain pointers to viewers, so nested_ keeps
    // each one alive after this call. It stores owning pointers, so adding another viewer does not
    // move those already there.
    auto& viewer = *nested_.emplace_back(std::make_unique<OVT_FlowViewer>());
    viewer.flow = subFlow;
    viewer.world = world;
    viewer.parent = parentNode;
    viewer.OVTStandardDialogTemplate = OVTStandardDialogTemplate;
    viewer.OVTMenuTemplate = OVTMenuTemplate;
    viewer.OVTLanguageTemplate = OVTLanguageTemplate;
    viewer.OVTAgeGateTemplate = OVTAgeGateTemplate;
    viewer.openAddress = openAddress;
    viewer.hasKey = hasKey;
    viewer.storedAnswer = storedAnswer;
    // The style in force here becomes the nested viewer's override, so it also wins over an
    // appearance the nested flow forces on its children.
    viewer.styleOverride = effectiveStyle();
    viewer.singleItemComplete.add(
        [this](std::shared_ptr<const DialogResult> result) { ReturnResultOnly(std::move(result)); });
    viewer.flowComplete.add([this] { ReturnTriggerNextItem(); });
    if (subFlow->showAsMenu)
        viewer.ShowAsMenu();
    else
        viewer.ShowDialogs(parent, effectiveStyle(), previousDialogResult);
}

void OVT_FlowViewer::ShowAsMenu() {
    engine::SceneObject* view = make(OVTMenuTemplate, parent, "OVTMenuTemplate");
    view->setActive(false);
    auto* menu = view->getComponent<OVT_FlowMenu>();
    // SetData clears menuClicked, so the listener has to be added after it or presses would be
    // lost. The view is filled while off and switched on last.
    menu->SetData(flow, effectiveStyle());
    menu->menuClicked.add([this](std::shared_ptr<const OVT_FlowItem> item) { menuClicked(item); });
    menu->DialogComplete.add(
        [this](std::shared_ptr<const DialogResult> result) { ReturnCompleteFlow(std::move(result)); });
    view->setActive(true);
}

void OVT_FlowViewer::menuClicked(const std::shared_ptr<const OVT_FlowItem>& item) { ShowItem(item, parent, true); }

void OVT_FlowViewer::ReturnResultOnly(std::shared_ptr<const DialogResult> result) {
    // Stored before the event is raised, since the raise gives the pointer away and the next
    // choice reads the stored one.
    previousDialogResult = result;
    singleItemComplete.raise(std::move(result));
}

// Runs inside the answered view's DialogComplete, so that view still exists while the next one is
// made.
void OVT_FlowViewer::ReturnResultAndTrigger(std::shared_ptr<const DialogResult> result) {
    ReturnResultOnly(std::move(result));
    TriggerNextItem();
}

void OVT_FlowViewer::ReturnCompleteFlow(std::shared_ptr<const DialogResult> result) {
    ReturnResultOnly(std::move(result));
    // Raised directly, without TriggerNextItem: a menu has no run of items to continue.
    flowComplete.raise();
}

// Stops at the first critical item that applies on this device and has no stored key. Without a
// hasKey callback, such an item counts as missing; with no critical items the check passes.
bool OVT_FlowViewer::CheckCritialDialogsSettingsPresent() const {
    for (const auto& item : flow->GetCriticalFlowItems()) {
        if (!item->EnabledAndOnCorrectSystem() || (hasKey && hasKey(item->name))) continue;
        LR_PRESENT(world, "OVT_FlowViewer.world").log().info("OVT: Detected missing critical setting: " + item->name);
        return false;
    }
    return true;
}

std::vector<std::shared_ptr<const OVT_FlowItem>> OVT_FlowViewer::GetAllFlowitems() const {
    return flow->GetFlowItems();
}

} // namespace Overture
