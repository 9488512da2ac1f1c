/*
 * Collects the world's AnimationManagers into one JSON object, turning the state handle each of
 * them holds into its name.
 */
#include "app/automation/AnimationDump.h"

#include "engine/core/World.h"
#include "game/runner/AnimationManager.h"

namespace lanerunner {

nlohmann::json describeAnimation(engine::World& world) {
    const auto managers = world.findComponents<game::AnimationManager>();
    if (managers.empty()) return nullptr;
    nlohmann::json states = nlohmann::json::object();
    // Managers on objects of the same name share one key, so the last one found wins.
    for (const auto* manager : managers)
        states[manager->object().name()] = game::animationHandleName(manager->animationState);
    return states;
}

} // namespace lanerunner
