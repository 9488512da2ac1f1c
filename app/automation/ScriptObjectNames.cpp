/*
 * Names the UI objects in two passes: the first collects the named ones and counts how often each
 * name occurs, the second replaces the shared names, so no name changes before the counts are
 * complete.
 */
#include "app/automation/ScriptObjectNames.h"

#include "engine/core/World.h"
#include "engine/ui/UiRect.h"

#include <map>

namespace lanerunner {

namespace {

std::string pathOf(const engine::SceneObject& object) {
    std::string path = object.name();
    for (const engine::SceneObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

} // namespace

std::vector<ScriptObjectName> scriptObjectNames(const engine::World& world) {
    std::vector<ScriptObjectName> named;
    std::map<std::string, int> uses;
    for (auto* rect : world.findComponents<engine::UiRect>(true)) {
        engine::SceneObject& object = rect->object();
        if (object.name().empty()) continue;
        named.push_back({object.name(), &object});
        ++uses[object.name()];
    }
    std::map<std::string, int> pathUses;
    for (auto& entry : named) {
        // Looks the count up by the plain name, so it must come before the path overwrites that
        // name.
        if (uses[entry.name] == 1) continue;
        entry.name = pathOf(*entry.object);
        const int n = ++pathUses[entry.name];
        if (n > 1) entry.name += "#" + std::to_string(n);
    }
    return named;
}

} // namespace lanerunner
