/*
 * Stands between the flow viewer and the preferences. Each answer from the viewer is stored, added
 * to results and passed on; the end of the flow writes the shown key and raises allDialogsComplete
 * with the collected list. When that key is found and nothing forces the dialogs, StartDialogs
 * rebuilds the list from the preferences and raises the same event, so listeners need not know
 * which way the answers came.
 */
#include "game/startup/OVT_Manager.h"

#include "engine/core/Fault.h"
#include "engine/core/World.h"
#include "engine/storage/PreferencesService.h"
#include "game/startup/OVT_Flow.h"

namespace Overture {

engine::Preferences& OVT_Manager::preferences() const {
    return LR_NEEDS(world().system<engine::PreferencesService>(), "the world's PreferencesService").preferences();
}

// The listeners go on at creation, before any start step can run the flow: a flow that finishes
// without showing anything is then still reported.
void OVT_Manager::onCreate() {
    dialogFlows.world = &world();
    dialogFlows.hasKey = [this](const std::string& key) { return preferences().hasKey(key); };
    // The hasKey test keeps a question never answered apart from a stored 0, which is how a denial
    // is written.
    dialogFlows.storedAnswer = [this](const std::string& key) -> std::optional<int> {
        if (!ShowStoredAnswers || !preferences().hasKey(key)) return std::nullopt;
        return preferences().getInt(key);
    };
    dialogFlows.singleItemComplete.add(
        [this](std::shared_ptr<const DialogResult> r) { singleItemComplete(std::move(r)); });
    dialogFlows.flowComplete.add([this] { flowComplete(); });
}

void OVT_Manager::onStart() {
    if (TriggerOnStart) StartDialogs(false);
}

// Restoring needs both force flags off and the shown key present. With ForceShowEveryTime at its
// default of true, even StartDialogs(false) asks again.
void OVT_Manager::StartDialogs(bool forceDialogsToShow) {
    results.clear();
    if (!forceDialogsToShow && !ForceShowEveryTime) {
        if (preferences().hasKey(OVTShownKey)) {
            world().log().info("OVT settings retrived from previous run.");
            ReadAllFromPreferences();
            // Listeners get a copy, so one that calls StartDialogs again, which clears results,
            // does not empty the list still being handed round.
            const auto answers = results;
            allDialogsComplete.raise(answers);
            return;
        }
        world().log().info("OVT has not been run before. Showing OVT");
    }
    dialogFlows.ShowDialogs(&object(), nullptr, nullptr);
}

void OVT_Manager::singleItemComplete(std::shared_ptr<const DialogResult> result) {
    // Stored before the event goes out, so a listener already finds the answer in the preferences.
    WriteToPreferences(result.get());
    results.push_back(result);
    singleDialogComplete.raise(std::move(result));
}

// Handles three kinds of result and stores nothing for others. The name is the key, so a later
// answer with the same name replaces the earlier one.
void OVT_Manager::WriteToPreferences(const DialogResult* result) {
    if (!result) return;
    engine::Preferences& store = preferences();
    if (const auto* text = dynamic_cast<const StringDialogResult*>(result))
        store.setString(text->name, text->result);
    else if (const auto* choice = dynamic_cast<const AcceptDenyDialogResult*>(result))
        store.setInt(choice->name, choice->result == OVTResult::Accept ? 1 : 0);
    else if (const auto* number = dynamic_cast<const IntDialogResult*>(result))
        store.setInt(number->name, number->result);
}

void OVT_Manager::flowComplete() {
    world().log().info("OVT Manager - all dialogs shown. Saving first run key and continuing...");
    // The key is set only once the flow has ended, so a flow left halfway is asked again on the
    // next start. It goes in before save() to be saved with the answers.
    preferences().setInt(OVTShownKey, 1);
    preferences().save();
    const auto answers = results;
    allDialogsComplete.raise(answers);
}

// The list follows the order of the flow's items, and an item with no stored value is left out.
void OVT_Manager::ReadAllFromPreferences() {
    results.clear();
    const engine::Preferences& store = preferences();
    for (const auto& item : dialogFlows.flow->GetFlowItems()) {
        if (!store.hasKey(item->name)) continue;
        switch (item->MyResultType()) {
        case ResultKind::String:
            results.push_back(std::make_shared<StringDialogResult>(item->name, item->tag, store.getString(item->name)));
            break;
        case ResultKind::AcceptDeny: {
            // The reverse of WriteToPreferences: 1 is an accept, any other number a denial.
            const OVTResult answer = store.getInt(item->name) == 1 ? OVTResult::Accept : OVTResult::Deny;
            results.push_back(std::make_shared<AcceptDenyDialogResult>(item->name, item->tag, answer));
            break;
        }
        case ResultKind::Int:
            results.push_back(std::make_shared<IntDialogResult>(item->name, item->tag, store.getInt(item->name)));
            break;
        case ResultKind::None: break; // no kind of answer to rebuild: listeners expect no empty entries
        }
    }
}

} // namespace Overture
