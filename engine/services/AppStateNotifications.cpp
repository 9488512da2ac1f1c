/*
 * Compares each reported state with the last one kept, which starts as Foreground, so a first
 * Foreground report raises nothing.
 */
#include "engine/services/AppStateNotifications.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine {

const char* appStateName(AppState state) { return state == AppState::Foreground ? "Foreground" : "Background"; }

void AppStateNotifications::report(AppState state) {
    if (state == state_) return;
    // Stored before raising, so a listener that calls state() or report() already meets the new
    // value.
    state_ = state;
    listeners_.raise(state);
}

void AppStateNotifications::onInput(World& world) {
    if (auto* input = world.system<Input>()) report(input->focused() ? AppState::Foreground : AppState::Background);
}

} // namespace engine
