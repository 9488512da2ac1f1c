/*
 * Gathers the run-state tables of several classes into one list, built on first use and kept for
 * the rest of the program. Looking up a field by name and restoring the first-run values both walk
 * this list, and the fields act directly on their owners' variables.
 */
#include "game/run/RunStateFields.h"

#include "game/pickups/itemAbsorb.h"
#include "game/run/GameControll.h"
#include "game/runner/CameraShake.h"
#include "game/runner/Controller.h"
#include "game/services/AudiosManager.h"

namespace game {

namespace detail {

// The match is exact, so "True" is refused, and out keeps its value when the text is.
bool parseRunStateBool(std::string_view text, bool& out) {
    if (text == "true" || text == "1") {
        out = true;
    } else if (text == "false" || text == "0") {
        out = false;
    } else {
        return false;
    }
    return true;
}

} // namespace detail

namespace {

// The owners of class-wide run state: one line each.
std::vector<RunStateField> buildTable() {
    std::vector<RunStateField> fields;
    for (RunStateTable (*owner)() : {
             &Controller::runStateTable,
             &GameControll::runStateTable,
             &itemAbsorb::runStateTable,
             &AudiosManager::runStateTable,
             &CameraShake::runStateTable,
         }) {
        for (RunStateField& field : owner()) fields.push_back(std::move(field));
    }
    return fields;
}

} // namespace

const std::vector<RunStateField>& runStateFields() {
    static const std::vector<RunStateField> table = buildTable();
    return table;
}

const RunStateField* findRunStateField(std::string_view name) {
    for (const auto& f : runStateFields()) {
        // A field without a getter is closed to scripts and is reported like an unknown name. The
        // pointer returned stays valid, because the table does not change once built.
        if (f.name == name && f.get) return &f;
    }
    return nullptr;
}

void restoreFirstRunState() {
    for (const RunStateField& field : runStateFields()) field.restore();
}

} // namespace game
