#pragma once
// Runs the top-level flow through its viewer, stores every answer in the plain preferences under
// the item's name and, on a later start, rebuilds the answers from there instead of asking again.
#include "engine/core/Component.h"
#include "game/startup/DialogResult.h"
#include "game/startup/OVT_FlowViewer.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Preferences;
}

namespace Overture {

class OVT_Manager : public engine::Component {
public:
    // Runs the flow, or restores its answers when it has completed once and showing is not forced.
    void StartDialogs(bool forceDialogsToShow);

    bool TriggerOnStart = true;
    bool ForceShowEveryTime = true;
    AllDialogsResultEvent allDialogsComplete;
    DialogResultEvent singleDialogComplete;
    OVT_FlowViewer dialogFlows;
    std::vector<std::shared_ptr<const DialogResult>> results;
    std::string OVTShownKey = "OVTHasShown";
    // Dialogs open showing the answers stored before (the menu's review of them); off, they open
    // as their templates have them.
    bool ShowStoredAnswers = false;

private:
    void onCreate() override;
    void onStart() override;
    void flowComplete();
    void singleItemComplete(std::shared_ptr<const DialogResult> result);
    void WriteToPreferences(const DialogResult* result);
    void ReadAllFromPreferences();
    engine::Preferences& preferences() const;
};

} // namespace Overture
