#pragma once
// Runs an automation script against a World between frames (see app/Script.h for the commands).
#include "app/DumpSections.h"
#include "app/Script.h"

#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace lanerunner {

// A named value of the game that scripts may read (dump) and write (set).
struct ScriptField {
    std::string name; // "Class.field"
    std::function<nlohmann::json()> get;
    std::function<bool(const std::string&)> set; // false: the text is not a value of the field's type
};

class ScriptRunner {
public:
    ScriptRunner(engine::World& world, std::ostream& out, std::ostream& errors);
    void setFields(std::vector<ScriptField> fields) { fields_ = std::move(fields); }
    // Replaces the dump's extra sections (by default the program's, app/DumpSections.cpp).
    void setSections(std::vector<DumpSection> sections) { sections_ = std::move(sections); }

    // Runs every command in order. Returns 0, or 2 after a command that can't be carried out,
    // with one error line naming its line number.
    int run(const Script& script);

    // The state as one JSON object (what `dump` prints).
    nlohmann::json dump();

private:
    bool runCommand(const ScriptCommand& command);
    bool fail(const ScriptCommand& command, const std::string& message);
    void frames(int count);
    bool scene(const ScriptCommand& command);
    void swipe(const std::string& direction);
    void key(const std::string& name, const std::string& action);
    bool tap(const ScriptCommand& command);
    bool set(const ScriptCommand& command);
    bool prefsSet(const ScriptCommand& command);
    void addUiState(nlohmann::json& state);

    engine::World& world_;
    std::ostream& out_;
    std::ostream& errors_;
    std::vector<ScriptField> fields_;
    std::vector<DumpSection> sections_ = dumpSections();
};

} // namespace lanerunner
