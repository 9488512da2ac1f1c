/*
 * Turns the run state's readable fields into script fields, each holding its own copy of the
 * setter, in the order runStateFields gives.
 */
#include "app/GameScriptFields.h"

#include "game/run/RunStateFields.h"

namespace lanerunner {

std::vector<ScriptField> gameScriptFields() {
    std::vector<ScriptField> fields;
    for (const game::RunStateField& field : game::runStateFields()) {
        if (!field.get) continue; // restored only
        fields.push_back({field.name, field.get, [set = field.set](const std::string& text) { return set(text); }});
    }
    return fields;
}

} // namespace lanerunner
