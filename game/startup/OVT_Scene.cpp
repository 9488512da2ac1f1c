/*
 * Drives the startup scene from the manager's two events. A single answer is used at once only if
 * it is the language; the full list fills the public fields, and then the menu scene is loaded.
 */
#include "game/startup/OVT_Scene.h"

#include "engine/core/Fault.h"
#include "engine/core/World.h"
#include "game/ContentNames.h"
#include "game/language/GameLanguage.h"
#include "game/startup/OVT_Manager.h"

namespace Overture {

void OVT_Scene::onStart() {
    OVT_Manager& manager = LR_WIRED(ovtManager);
    // Both listeners must be on before StartDialogs, which raises allDialogsComplete inside the
    // call when it restores stored answers.
    manager.allDialogsComplete.add(
        [this](const std::vector<std::shared_ptr<const DialogResult>>& answers) { AllDialogsComplete(answers); });
    manager.singleDialogComplete.add(
        [this](std::shared_ptr<const DialogResult> result) { SingleDialogClosed(*result); });
    manager.StartDialogs(false);
}

void OVT_Scene::AllDialogsComplete(const std::vector<std::shared_ptr<const DialogResult>>& answers) {
    Log("Dialogs complete");
    for (const auto& result : answers) {
        Log(result->ToString());
        if (result->tag == "Language Selection") {
            // The selected locale of the localisation package, which the language answer set.
            currentLanguage = result->GetResultAsString();
        } else if (result->name == "TermsAndConditionsFlow") {
            // Only an accept changes the field; a denial leaves it as it was, whereas the tracking
            // answer below is copied either way.
            if (const auto* terms = dynamic_cast<const AcceptDenyDialogResult*>(result.get());
                terms && terms->GetBoolean())
                termsAccepted = true;
        } else if (result->tag == "tracking") {
            if (const auto* tracking = dynamic_cast<const AcceptDenyDialogResult*>(result.get()))
                personalizedAds = tracking->GetBoolean();
        } else if (result->tag == "AgeGate") {
            if (const auto* years = dynamic_cast<const IntDialogResult*>(result.get())) age = years->result;
        }
    }
    EndOfProcess();
}

// Reached by answers given in a dialog; restored ones arrive only through AllDialogsComplete.
void OVT_Scene::SingleDialogClosed(const DialogResult& result) {
    Log("Dialog closed " + result.ToString());
    // The game follows the language answer at once, the rest of the questions included.
    if (result.tag == "Language Selection") chooseLanguage(world(), result.GetResultAsString());
}

void OVT_Scene::EndOfProcess() { world().loadScene(game::Scenes::Menu.name); }

void OVT_Scene::Log(const std::string& txt) { world().log().info(txt); }

} // namespace Overture
