#pragma once
// The automation script: one command a line, for tests, bots and support.
//
//   scene NAME|INDEX            load a scene (at the end of the next frame)
//   frames N                    run N frames
//   wait SECONDS                run as many fixed-step frames as fit in SECONDS (rounded up)
//   swipe up|down|left|right [PIXELS]   a drag (a third of the screen width by default) over a few frames
//   key NAME down|up|tap        a key held, released, or pressed for one frame; NAME as the keyboard
//                               labels it ("Up", "W", "Escape", "Space")
//   tap OBJECT                  press and release the pointer on the shown UI control of that name
//   set Class.field VALUE       set a class-wide field of the game
//   prefs set KEY int|float|string VALUE   write the protected store
//   screenshot FILE             write the current picture to a PNG file
//   bot on|off                  the bot plays (app/BotPlayer.h), or stops
//   date YYYY-MM-DD             the device's local date the game sees from now on
//   dump                        one JSON line on stdout describing the game's state
//   # ...                       a comment; blank lines are ignored
//
// Words are separated by blanks (space, tab, vertical tab, form feed, carriage return); the values
// of `set` and `prefs set` are the rest of the line, so they may hold blanks.
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace lanerunner {

struct ScriptCommand {
    enum class Kind { Scene, Frames, Wait, Swipe, Key, Tap, Set, PrefsSet, Screenshot, Bot, Focus, Dump, Date, Lang };
    Kind kind;
    int line;                       // 1-based line number in the file
    std::vector<std::string> words; // the arguments after the command word, as written
    int count = 0;                  // frames N
    double seconds = 0;             // wait SECONDS
    std::optional<float> pixels;    // swipe: the drag's length, when given
};

struct ScriptError {
    int line;
    std::string message;
};

struct Script {
    std::vector<ScriptCommand> commands;
};

// Reads a script one line at a time, so a long script costs no more memory than its longest line.
class ScriptReader {
public:
    explicit ScriptReader(std::istream& in) : in_(in) {}
    struct End {};
    // The next command, the error on the next unknown or malformed line, or the end.
    std::variant<ScriptCommand, ScriptError, End> next();

private:
    std::istream& in_;
    int line_ = 0;
};

// Parses a whole text; the first unknown or malformed line is the error.
std::variant<Script, ScriptError> parseScript(const std::string& text);

} // namespace lanerunner
