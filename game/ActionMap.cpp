/*
 * Turns the frame's key and controller state into per-action flags, then either leaves them for
 * the runner or moves the UI focus with them. onInput rebuilds the flags from Input, hides a
 * claimed Back from the general queries and finally drives the focus, so everything that asks
 * wentDown or held later in the frame sees the same answer. The static lookups work from a key map
 * passed in and touch none of that state.
 */
#include "game/ActionMap.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace game {

namespace {

struct FixedInput {
    std::string_view name;
    Action action;
};

// What does not depend on the key map. Escape is both back (menus, panels) and pause (the run).
constexpr std::array<FixedInput, 20> kFixed = {{
    {"Left", Action::Left},
    {"Right", Action::Right},
    {"Up", Action::Up},
    {"Down", Action::Down},
    {"PadLeft", Action::Left},
    {"PadRight", Action::Right},
    {"PadUp", Action::Up},
    {"PadDown", Action::Down},
    {"PadStickLeft", Action::Left},
    {"PadStickRight", Action::Right},
    {"PadStickUp", Action::Up},
    {"PadStickDown", Action::Down},
    {"Return", Action::Confirm},
    {"Space", Action::Confirm},
    {"PadA", Action::Confirm},
    {"Escape", Action::Back},
    {"PadB", Action::Back},
    {"Escape", Action::Pause},
    {"PadStart", Action::Pause},
    {"Tab", Action::FocusNext},
}};

} // namespace

std::vector<Action> ActionMap::actionsOf(std::string_view name, const KeyMap& keys) {
    std::vector<Action> actions;
    for (const FixedInput& fixed : kFixed) {
        if (fixed.name == name) actions.push_back(fixed.action);
    }
    const std::pair<const std::string&, Action> mapped[] = {
        {keys.left, Action::Left}, {keys.right, Action::Right}, {keys.up, Action::Up}, {keys.down, Action::Down}};
    for (const auto& [key, action] : mapped) {
        // A key mapped to the direction it already has, such as "Left" for left, is listed once;
        // one key set for two directions yields both actions.
        if (key == name && std::find(actions.begin(), actions.end(), action) == actions.end()) {
            actions.push_back(action);
        }
    }
    return actions;
}

SwipeDirection ActionMap::directionOf(Action action) {
    switch (action) {
    case Action::Left: return SwipeDirection::Left;
    case Action::Right: return SwipeDirection::Right;
    case Action::Up: return SwipeDirection::Jump;
    case Action::Down: return SwipeDirection::Duck;
    default: return SwipeDirection::Null;
    }
}

SwipeDirection ActionMap::directionWentDown() const {
    SwipeDirection direction = SwipeDirection::Null;
    // A later match overwrites an earlier one, so Up and Left beginning in the same frame give
    // Left.
    for (Action action : {Action::Up, Action::Down, Action::Left, Action::Right}) {
        if (wentDown(action)) direction = directionOf(action);
    }
    return direction;
}

void ActionMap::onInput(engine::World& world) {
    // Cleared before Input is looked up, so without an Input system no action reads as pressed.
    wentDown_.fill(false);
    held_.fill(false);
    const engine::Input* input = world.system<engine::Input>();
    if (!input) return;
    // Every frame, so without building lists: the fixed inputs, then the key map's four keys.
    auto take = [&](std::string_view name, Action action) {
        const auto index = static_cast<size_t>(action);
        // Several inputs share an action, so the results are or-ed: with Return down, an idle
        // Space must not reset Confirm.
        wentDown_[index] = wentDown_[index] || input->keyWentDown(name);
        held_[index] = held_[index] || input->keyHeld(name);
    };
    for (const FixedInput& fixed : kFixed) take(fixed.name, fixed.action);
    take(keys_.left, Action::Left);
    take(keys_.right, Action::Right);
    take(keys_.up, Action::Up);
    take(keys_.down, Action::Down);
    keepClaimedBack();
    driveFocus(world);
}

void ActionMap::keepClaimedBack() {
    const auto back = static_cast<size_t>(Action::Back);
    ownerBackWentDown_ = false;
    // Tests held_ before it is cleared below: after releaseBack, a key still down keeps Back
    // hidden, and the claim ends in the first frame that finds it up.
    if (releasingBack_ && !held_[back]) backOwner_ = nullptr;
    if (!backOwner_.get()) return;
    // Saved for the owner before the shared flag is wiped. Only Back is hidden; an Escape press
    // still counts as Pause.
    ownerBackWentDown_ = !releasingBack_ && wentDown_[back];
    wentDown_[back] = false;
    held_[back] = false;
}

void ActionMap::driveFocus(engine::World& world) {
    engine::UiSystem* ui = world.system<engine::UiSystem>();
    if (!ui) return;
    // steersNow_ is tested before the call because calling an empty std::function throws.
    const bool runnerSteers = steering_.get() && steersNow_ && steersNow_();
    if (runnerSteers) return;
    if (wentDown(Action::FocusNext)) ui->focusNext();
    const std::pair<Action, glm::vec2> moves[] = {
        {Action::Up, {0, 1}}, {Action::Down, {0, -1}}, {Action::Left, {-1, 0}}, {Action::Right, {1, 0}}};
    // Directions are not exclusive: Up and Right beginning together move the focus twice, up
    // first. Confirm comes after, so it clicks where the focus ended up.
    for (const auto& [action, direction] : moves) {
        if (wentDown(action)) ui->focusToward(direction);
    }
    // Confirm with nothing focused shows where the focus starts rather than pressing blindly.
    if (wentDown(Action::Confirm) && !ui->clickFocused()) ui->focusNext();
}

} // namespace game
