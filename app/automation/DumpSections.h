#pragma once
// Sections of the script's `dump` added by the parts of the game that own what they describe.
//
// To add one: write a function `nlohmann::json describeX(engine::World&)` in a file of your own
// (app/ or game/), then add one line for it to dumpSections() in app/automation/DumpSections.cpp. The function
// runs against whatever scene is loaded (also the menu, also a test's bare world), so it returns
// null when what it describes is not there.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace lanerunner {

struct DumpSection {
    std::string name; // the key in the dump's object
    std::function<nlohmann::json(engine::World&)> describe;
};

// Every section the program's dump writes, in order, after the runner's own keys.
const std::vector<DumpSection>& dumpSections();

} // namespace lanerunner
