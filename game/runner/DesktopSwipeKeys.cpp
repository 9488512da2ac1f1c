/*
 * Steers the runner from keys by writing the same pending swipe that touch input fills, so
 * Controller's input step treats both alike. An ActionMap in the world decides the direction;
 * without one, the fixed key table is polled. Nothing is written while the runner is dead or the
 * game is paused, so no press made then waits to fire afterwards.
 */
#include "game/runner/DesktopSwipeKeys.h"

#include "engine/core/Fault.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/ActionMap.h"
#include "game/run/GameControll.h"
#include "game/runner/Controller.h"

#include <array>
#include <utility>

namespace game {

namespace {
constexpr std::array<std::pair<std::string_view, SwipeDirection>, 8> kKeys = {{
    {"Up", SwipeDirection::Jump},
    {"W", SwipeDirection::Jump},
    {"Down", SwipeDirection::Duck},
    {"S", SwipeDirection::Duck},
    {"Left", SwipeDirection::Left},
    {"A", SwipeDirection::Left},
    {"Right", SwipeDirection::Right},
    {"D", SwipeDirection::Right},
}};
} // namespace

SwipeDirection DesktopSwipeKeys::directionOfKey(std::string_view key) {
    for (const auto& [name, direction] : kKeys) {
        if (name == key) return direction;
    }
    return SwipeDirection::Null;
}

bool DesktopSwipeKeys::steers() { return !Controller::iDie && !GameControll::pause; }

// The action map gets the same `steers` test that guards onFrame, so both agree on when directions
// belong to the runner.
void DesktopSwipeKeys::onCreate() {
    controller_ = &LR_NEEDS(getComponent<Controller>(), "a Controller beside it");
    if (auto* actions = world().system<ActionMap>()) actions->setSteering(this, &DesktopSwipeKeys::steers);
}

void DesktopSwipeKeys::onFrame() {
    if (!steers()) return;
    // The key map's keys, the arrows and a controller, as the action map reads them.
    if (const ActionMap* actions = world().system<ActionMap>()) {
        const SwipeDirection direction = actions->directionWentDown();
        if (direction != SwipeDirection::Null) controller_->sSwipeDirection = direction;
        return;
    }
    const engine::Input& input = LR_NEEDS(world().system<engine::Input>(), "the world's Input system");
    // When several keys go down in one frame the last match in the table wins: Up with D gives
    // Right.
    for (const auto& [name, direction] : kKeys) {
        if (input.keyWentDown(name)) controller_->sSwipeDirection = direction;
    }
}

} // namespace game
