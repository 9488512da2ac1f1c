#pragma once
// The automation script: one command a line, for tests, bots and support.
//
//   scene NAME|INDEX            load a scene (at the end of the next frame)
//   frames N                    run N frames
//   wait SECONDS                run frames until that much frame time has passed
//   swipe up|down|left|right    a drag long enough to be recognised, over a few frames
//   key NAME down|up|tap        a key held, released, or pressed for one frame
//   tap OBJECT                  click the shown UI control on the object of that name
//   set Class.field VALUE       set a class-wide field of the game
//   prefs set KEY int|float|string VALUE   write the protected store
//   dump                        one JSON line on stdout describing the game's state
//   # ...                       a comment; blank lines are ignored
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace lanerunner {

struct ScriptCommand {
    enum class Kind { Scene, Frames, Wait, Swipe, Key, Tap, Set, PrefsSet, Dump };
    Kind kind;
    int line;                       // 1-based line number in the file
    std::vector<std::string> words; // the arguments after the command word, as written
    int count = 0;                  // frames N
    double seconds = 0;             // wait SECONDS
};

struct ScriptError {
    int line;
    std::string message;
};

struct Script {
    std::vector<ScriptCommand> commands;
};

// Parses the whole text; the first unknown or malformed line is the error.
std::variant<Script, ScriptError> parseScript(const std::string& text);

} // namespace lanerunner
