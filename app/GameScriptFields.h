#pragma once
// The game's class-wide run state, as scripts read and write it.
#include "app/automation/ScriptRunner.h"

#include <vector>

namespace lanerunner {

std::vector<ScriptField> gameScriptFields();

} // namespace lanerunner
