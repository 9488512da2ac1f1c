#pragma once
// Runs an automation script against a World between frames (see app/automation/Script.h for the commands).
// Everything reaches the game the way a player's input would: taps, swipes and keys go through the
// Input system and act in the frames that follow, as real clicks and presses do.
#include "app/automation/DumpSections.h"
#include "app/automation/Script.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace lanerunner {

class BotPlayer;

// A named value of the game that scripts may read (dump) and write (set).
struct ScriptField {
    std::string name; // "Class.field"
    std::function<nlohmann::json()> get;
    std::function<bool(const std::string&)> set; // false: the text is not a value of the field's type
};

class ScriptRunner {
public:
    // Writes the picture of the world as it stands to a PNG file; returns why it could not.
    using PictureTaker = std::function<std::optional<std::string>(const std::filesystem::path&)>;

    // `fixedStep` is the world's frame step in seconds, which `wait` counts frames of.
    ScriptRunner(engine::World& world, std::ostream& out, std::ostream& errors, double fixedStep = 1.0 / 60.0);
    void setFields(std::vector<ScriptField> fields) { fields_ = std::move(fields); }
    // Replaces the dump's extra sections (by default the program's, app/automation/DumpSections.cpp).
    void setSections(std::vector<DumpSection> sections) { sections_ = std::move(sections); }
    // Told every line that changes the game without input (scene, set, prefs set) before it runs,
    // as a script line, for a recording.
    void setCommandObserver(std::function<void(const std::string&)> observer) { observer_ = std::move(observer); }
    // Without one, `screenshot` fails.
    void setPictureTaker(PictureTaker taker) { takePicture_ = std::move(taker); }
    // What the error lines say before the line number: "script line " unless told otherwise (a
    // replay names its file: "run.rec: line ").
    void setPlace(std::string place) { place_ = std::move(place); }

    // Runs every command in order. Returns 0, or 2 after a line that is malformed or can't be
    // carried out, with one error line naming its line number.
    int run(const Script& script);
    // The same, reading the script one line at a time; a malformed line stops it when it is reached.
    int run(std::istream& script);

    // The state as one JSON object (what `dump` prints).
    nlohmann::json dump();

    // The world's bot, added (off) when it has none.
    static BotPlayer& bot(engine::World& world);

private:
    bool runCommand(const ScriptCommand& command);
    bool fail(int line, const std::string& message);
    void frames(int count);
    bool scene(const ScriptCommand& command);
    void swipe(const std::string& direction, std::optional<float> pixels);
    void key(const std::string& name, const std::string& action);
    void focus(const std::string& change);
    bool tap(const ScriptCommand& command);
    bool set(const ScriptCommand& command);
    bool date(const ScriptCommand& command);
    bool lang(const ScriptCommand& command);
    bool quitAsked() const;
    bool prefsSet(const ScriptCommand& command);
    bool screenshot(const ScriptCommand& command);
    void addUiState(nlohmann::json& state);
    void tellObserver(const ScriptCommand& command);

    engine::World& world_;
    std::ostream& out_;
    std::ostream& errors_;
    double fixedStep_;
    std::vector<ScriptField> fields_;
    std::vector<DumpSection> sections_ = dumpSections();
    PictureTaker takePicture_;
    std::function<void(const std::string&)> observer_;
    std::string place_ = "script line ";
};

} // namespace lanerunner
