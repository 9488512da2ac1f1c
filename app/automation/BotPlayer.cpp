#include "app/automation/BotPlayer.h"

#include "app/automation/ScriptObjectNames.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/runner/Controller.h"
#include "game/track/LaneBot.h"

#include <array>

namespace lanerunner {

namespace {

// The buttons that lead back into a run, by name or by the operation they call: the menu's Play and
// the game-over box's Restart.
constexpr std::array kOnwardButtons = {"Play", "isRestart"};

} // namespace

void BotPlayer::onRender(engine::World& world) {
    if (!on_) return;
    auto* input = world.system<engine::Input>();
    if (held_ && input) {
        input->pointerUp(held_->x, held_->y);
        held_.reset();
        return;
    }
    auto* controller = world.findComponent<game::Controller>();
    if (controller && !game::Controller::iDie) {
        play(world);
    } else {
        pressButtons(world);
    }
}

void BotPlayer::play(engine::World& world) {
    auto* controller = world.findComponent<game::Controller>();
    if (controller->sSwipeDirection != game::SwipeDirection::Null) return;
    const game::SwipeDirection swipe = game::LaneBot::next(world);
    if (swipe == game::SwipeDirection::Null) return;
    controller->sSwipeDirection = swipe;
    ++swipes_;
}

void BotPlayer::pressButtons(engine::World& world) {
    auto* input = world.system<engine::Input>();
    auto* ui = world.system<engine::UiSystem>();
    if (!input || !ui) return;
    for (const ScriptObjectName& entry : scriptObjectNames(world)) {
        engine::SceneObject& object = *entry.object;
        if (!object.activeInHierarchy()) continue;
        bool onward = false;
        const auto* button = object.getComponent<engine::Button>();
        for (const char* name : kOnwardButtons) {
            onward = onward || object.name() == name || (button && button->operation == name);
        }
        auto* control = onward ? object.getComponent<engine::UiControl>() : nullptr;
        if (!control || !control->acceptsPointer()) continue;
        const auto rect = object.getComponent<engine::UiRect>()->screenRect();
        const glm::vec2 centre = (rect.min + rect.max) * 0.5f;
        if (ui->controlAt(centre) != control) continue;
        input->pointerDown(centre.x, centre.y);
        held_ = centre;
        ++presses_;
        return;
    }
}

} // namespace lanerunner
