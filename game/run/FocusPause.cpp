/*
 * Leads three triggers, a move to the background, the pause action and a lost gamepad, into
 * pauseRun, which clicks the pause button so that whatever is bound to it runs too.
 */
#include "game/run/FocusPause.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/ActionMap.h"
#include "game/run/GameControll.h"

namespace game {

void FocusPause::onCreate() {
    auto* states = world().system<engine::AppStateNotifications>();
    if (!states) return;
    // The listener holds a Ref instead of this, so a notification arriving after the component is
    // gone finds null and does nothing.
    engine::Ref<FocusPause> self(this);
    listener_ = states->addListener([self](engine::AppState state) {
        if (FocusPause* alive = self.get()) alive->appStateChanged(state);
    });
}

void FocusPause::onDestroy() {
    if (auto* states = world().system<engine::AppStateNotifications>()) states->removeListener(listener_);
}

void FocusPause::appStateChanged(engine::AppState state) {
    if (state == engine::AppState::Background) pauseRun();
}

void FocusPause::onFrame() {
    const engine::Input* input = world().system<engine::Input>();
    const ActionMap* actions = world().system<ActionMap>();
    // Escape or Start, and a controller pulled out mid-run, pause like the button.
    if ((actions && actions->wentDown(Action::Pause)) || (input && input->gamepadWentAway())) pauseRun();
}

void FocusPause::pauseRun() {
    // While paused a further trigger is ignored, so pressing Escape again does not resume the run.
    if (GameControll::pause || !run || !pauseButton) return;
    if (run->GameOverPanel && run->GameOverPanel->activeSelf()) return;
    pauseButton->click();
}

} // namespace game
