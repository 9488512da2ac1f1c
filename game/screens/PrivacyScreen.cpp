/*
 * Puts a second, hidden-until-asked run of the startup dialogs on the menu's canvas, started by
 * the "Privacy" button. The button starts the manager's dialogs, and when they are all complete
 * the collected answers are searched for the request to be asked everything again.
 */
#include "game/screens/PrivacyScreen.h"

#include "engine/core/Fault.h"
#include "engine/core/World.h"
#include "engine/storage/PreferencesService.h"
#include "engine/ui/UiRect.h"
#include "game/look/UiParts.h"
#include "game/screens/MenuLayout.h"
#include "game/startup/DialogTemplates.h"
#include "game/startup/OVT_Manager.h"
#include "game/startup/StartupFlows.h"

#include <string>

namespace game {

namespace {

using namespace game::ui::anchors;
using namespace game::ui::palette;
// The review's dialog that forgets the answers when accepted.
constexpr const char* kAskAgain = "AskAgain";

} // namespace

void buildPrivacyEntry(engine::World& world, engine::SceneObject& canvas, engine::SceneObject& menu) {
    const auto& flows = LR_PRESENT(world.system<Overture::StartupFlows>(), "the world's StartupFlows");
    engine::SceneObject& review = world.createObject("PrivacyReview", &canvas);
    review.addComponent<engine::UiRect>().stretchToParent();
    auto& manager = review.addComponent<Overture::OVT_Manager>();
    // The review must wait for its button instead of opening with the menu.
    manager.TriggerOnStart = false;
    // The flow is marked as shown after each review, so without this a second press could find
    // nothing to show.
    manager.ForceShowEveryTime = true;
    Overture::OVT_FlowViewer& viewer = manager.dialogFlows;
    viewer.flow = flows.records.flow(Overture::StartupFlows::kReviewMenu);
    LR_PRESENT(viewer.flow.get(), "menu: the flow record ReviewMenu");
    Overture::useGameDialogs(world, viewer);
    // Forgotten once the review closes: closing it marks the flow as shown again.
    manager.allDialogsComplete.add([&world,
                                    &flows](const std::vector<std::shared_ptr<const Overture::DialogResult>>& answers) {
        bool askAgain = false;
        for (const auto& result : answers) {
            // A result of another type under the same name is ignored. Accepting and then denying
            // ends in false, denying and then accepting in true.
            const auto* answer = dynamic_cast<const Overture::AcceptDenyDialogResult*>(result.get());
            if (result->name == kAskAgain && answer) askAgain = answer->GetBoolean(); // the last answer counts
        }
        if (askAgain)
            flows.forgetAnswers(
                LR_PRESENT(world.system<engine::PreferencesService>(), "the world's PreferencesService").preferences());
    });
    ui::button(world, "Privacy", menu, menuLayout::kPrivacy, ui::key("menu.privacy"), kGrey,
               [&manager] { manager.StartDialogs(true); });
}

} // namespace game
