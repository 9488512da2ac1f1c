/*
 * Acts once per rendered frame in the player's place. It first lets go of the press it made on an
 * earlier call, then steers a live run; with no live run it answers the top startup dialog, or
 * failing that looks for a button that leads into a run. Swipes are written straight into the
 * controller, while buttons are pressed through the input at their centre. Dialogs and menu share
 * one held pointer, so only one press is under way at a time.
 */
#include "app/automation/BotPlayer.h"

#include "app/automation/ScriptObjectNames.h"
#include "engine/core/DeviceCalendar.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/runner/Controller.h"
#include "game/startup/OVT_AgeGate.h"
#include "game/startup/OVT_Dialog.h"
#include "game/startup/OVT_FlowMenu.h"
#include "game/startup/OVT_LanguageSelect.h"
#include "game/startup/OVT_Switch.h"
#include "game/startup/OVT_Utils.h"
#include "game/track/LaneBot.h"

#include <chrono>

#include <array>
#include <string_view>

namespace lanerunner {

namespace {

// The buttons that lead back into a run, by name or by the operation they call: the menu's Play and
// the game-over box's Restart.
constexpr std::array kOnwardButtons = {"Play", "isRestart"};

} // namespace

void BotPlayer::onRender(engine::World& world) {
    if (!on_) return;
    auto* input = world.system<engine::Input>();
    // The release gets a call of its own, so press and release fall in different frames and the
    // input can see both. Nothing else is decided in that call, which limits the bot to one press
    // every two frames.
    if (held_ && input) {
        input->pointerUp(held_->x, held_->y);
        held_.reset();
        return;
    }
    auto* controller = world.findComponent<game::Controller>();
    // A live run takes this branch even when steering is off, so no button is looked for until the
    // runner has died.
    if (controller && !game::Controller::iDie) {
        if (steers_) play(world);
    } else if (!answerFlow(world)) {
        pressButtons(world);
    }
}

// The startup flow's dialog on top, answered as a consenting adult would: born 30 years ago,
// accepting each dialog and switch, keeping the first language.
bool BotPlayer::answerFlow(engine::World& world) {
    engine::SceneObject* top = nullptr;
    // The loop does not stop at a match: a later active dialog replaces an earlier one, so the
    // last in the world's object order counts as the top.
    for (const auto& object : world.objects()) {
        if (!object->activeInHierarchy()) continue;
        if (object->getComponent<Overture::OVT_Dialog>() || object->getComponent<Overture::OVT_AgeGate>() ||
            object->getComponent<Overture::OVT_FlowMenu>() || object->getComponent<Overture::OVT_LanguageSelect>())
            top = object.get();
    }
    if (!top) return false;
    if (auto* ageGate = top->getComponent<Overture::OVT_AgeGate>()) {
        using namespace std::chrono;
        const year_month_day today = engine::DeviceCalendar::todayIn(world);
        // Day 1 exists in every month, so the date is valid even when today is 29 February. On
        // 2024-02-29 it gives 1994-02-01, which is at least 30 full years ago.
        ageGate->ChooseDate((today.year() - years(30)) / today.month() / day(1));
        press(world, ageGate->acceptButton->object());
    } else if (auto* dialog = top->getComponent<Overture::OVT_Dialog>()) {
        // A toggle dialog takes two presses on separate calls: the first turns the switch on, and
        // once it reads as on a later call presses close.
        const bool toggles = dialog->desc && dialog->desc->dialogType == Overture::OVTDialogType::ToggleAndClose;
        if (!toggles)
            press(world, dialog->acceptButton->object());
        else if (!dialog->toggleButton->toggle->isOn())
            press(world, dialog->toggleButton->object());
        else
            press(world, dialog->closeButton->object());
    } else if (auto* menu = top->getComponent<Overture::OVT_FlowMenu>()) {
        press(world, menu->acceptButton->object());
    } else if (auto* language = top->getComponent<Overture::OVT_LanguageSelect>();
               language && !language->languages.empty()) {
        if (auto* first = world.findByName("lang_" + language->languages.front().code)) press(world, *first);
    }
    // True even when nothing could be pressed, so the buttons behind an open dialog are left
    // alone.
    return true;
}

void BotPlayer::play(engine::World& world) {
    auto* controller = world.findComponent<game::Controller>();
    // A swipe still waiting in the controller is not overwritten, and so is not counted twice.
    if (controller->sSwipeDirection != game::SwipeDirection::Null) return;
    const game::SwipeDirection swipe = game::LaneBot::next(world);
    if (swipe == game::SwipeDirection::Null) return;
    controller->sSwipeDirection = swipe;
    ++swipes_;
}

void BotPlayer::pressButtons(engine::World& world) {
    for (const ScriptObjectName& entry : scriptObjectNames(world)) {
        engine::SceneObject& object = *entry.object;
        if (!object.activeInHierarchy()) continue;
        bool onward = false;
        const auto* button = object.getComponent<engine::Button>();
        for (const char* name : kOnwardButtons) {
            const bool restart = std::string_view(name) == "isRestart";
            if (restart && !steers_) continue;
            onward = onward || object.name() == name || (button && button->operation == name);
        }
        // A matching button that is covered or inactive does not end the search; the first press
        // that succeeds does.
        if (onward && press(world, object)) return;
    }
}

// Presses the control of the object through the input, as a click, when nothing covers it.
bool BotPlayer::press(engine::World& world, engine::SceneObject& object) {
    auto* input = world.system<engine::Input>();
    auto* ui = world.system<engine::UiSystem>();
    auto* control = object.getComponent<engine::UiControl>();
    if (!input || !ui || !control || !control->acceptsPointer() || !object.activeInHierarchy()) return false;
    const auto rect = object.getComponent<engine::UiRect>()->screenRect();
    const glm::vec2 centre = (rect.min + rect.max) * 0.5f;
    // The control found at the centre must be this very one; otherwise the click would land on
    // whatever lies over it.
    if (ui->controlAt(centre) != control) return false;
    input->pointerDown(centre.x, centre.y);
    held_ = centre;
    ++presses_;
    return true;
}

} // namespace lanerunner
