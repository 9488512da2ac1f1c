/*
 * Turns script text into a list of typed commands without running them. Each line is split into
 * words, the first word picks the kind, and the argument check validates the rest and fills in the
 * parsed numbers. The first line that fails ends the parse with its number and a message, so a
 * fault on the last line still yields no commands at all.
 */
#include "app/Script.h"

#include <charconv>
#include <sstream>

namespace lanerunner {

namespace {

using Kind = ScriptCommand::Kind;

// Extraction treats the carriage return of a CRLF file as white space, so it never sticks to a
// word.
std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The rest of the line after the first `skip` words, so values may hold spaces (prefs strings).
std::string restAfterWords(const std::string& line, int skip) {
    // Each round steps over blanks, then over one word. For "set A.b  x y" and a skip of 2, pos
    // goes 0, 3, 4, 7 and finally 9, which gives "x y".
    size_t pos = 0;
    for (int i = 0; i < skip; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return {};
    }
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) return {};
    size_t end = line.find_last_not_of(" \t\r");
    return line.substr(pos, end - pos + 1);
}

// The whole text must be a number that fits an int: "12x", "+5" and an overflowing value are all
// refused.
bool parseInt(const std::string& text, int& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

bool parseSeconds(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        // NaN fails the comparisons, and "1.5s" fails because only 3 of its 4 characters are used.
        // Text that makes stod throw is refused by the catch.
        return used == text.size() && out >= 0 && out < 1e6;
    } catch (...) {
        return false;
    }
}

bool oneOf(const std::string& word, std::initializer_list<const char*> options) {
    for (const char* o : options) {
        if (word == o) return true;
    }
    return false;
}

std::optional<std::string> checkArguments(ScriptCommand& c, const std::string& raw) {
    const auto& w = c.words;
    auto want = [&](size_t n, const char* usage) -> std::optional<std::string> {
        if (w.size() != n) return std::string("expected: ") + usage;
        return std::nullopt;
    };
    switch (c.kind) {
    case Kind::Scene: return want(1, "scene NAME|INDEX");
    case Kind::Frames:
        if (auto e = want(1, "frames N")) return e;
        if (!parseInt(w[0], c.count) || c.count < 0) return "frames takes a whole number of frames, not " + w[0];
        return std::nullopt;
    case Kind::Wait:
        if (auto e = want(1, "wait SECONDS")) return e;
        if (!parseSeconds(w[0], c.seconds)) return "wait takes a number of seconds, not " + w[0];
        return std::nullopt;
    case Kind::Swipe:
        if (auto e = want(1, "swipe up|down|left|right")) return e;
        if (!oneOf(w[0], {"up", "down", "left", "right"})) return "unknown swipe direction " + w[0];
        return std::nullopt;
    case Kind::Key:
        if (auto e = want(2, "key NAME down|up|tap")) return e;
        if (!oneOf(w[1], {"down", "up", "tap"})) return "key takes down, up or tap, not " + w[1];
        return std::nullopt;
    case Kind::Tap: return want(1, "tap OBJECT");
    case Kind::Set:
        if (w.size() < 2) return std::string("expected: set Class.field VALUE");
        if (w[0].find('.') == std::string::npos) return "set takes Class.field, not " + w[0];
        // The list copies w[0] before the assignment replaces the words that w refers to. The
        // value comes from the raw line, so its inner spacing survives.
        c.words = {w[0], restAfterWords(raw, 2)};
        return std::nullopt;
    case Kind::PrefsSet:
        if (w.size() < 3 || w[0] != "set") return std::string("expected: prefs set KEY int|float|string VALUE");
        if (!oneOf(w[2], {"int", "float", "string"})) return "prefs set takes int, float or string, not " + w[2];
        if (w.size() < 4 && w[2] != "string") return std::string("expected: prefs set KEY int|float|string VALUE");
        // The four skipped words are prefs, set, the key and the type: "prefs set name string Ann
        // Lee" becomes name, string and "Ann Lee". Only a string may lack a value, which is then
        // empty.
        c.words = {w[1], w[2], restAfterWords(raw, 4)};
        return std::nullopt;
    case Kind::Dump: return want(0, "dump");
    }
    return std::nullopt;
}

std::optional<Kind> kindOf(const std::string& word) {
    static const std::pair<const char*, Kind> names[] = {
        {"scene", Kind::Scene}, {"frames", Kind::Frames},  {"wait", Kind::Wait},
        {"swipe", Kind::Swipe}, {"key", Kind::Key},        {"tap", Kind::Tap},
        {"set", Kind::Set},     {"prefs", Kind::PrefsSet}, {"dump", Kind::Dump}};
    for (auto& [name, kind] : names) {
        if (word == name) return kind;
    }
    return std::nullopt;
}

} // namespace

std::variant<Script, ScriptError> parseScript(const std::string& text) {
    Script script;
    std::istringstream in(text);
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++number;
        auto words = splitWords(raw);
        // Skipped lines are still counted. A # after a command is an ordinary word, so "frames 3 #
        // x" is refused.
        if (words.empty() || words[0][0] == '#') continue;
        auto kind = kindOf(words[0]);
        if (!kind) return ScriptError{number, "unknown command " + words[0]};
        ScriptCommand command{*kind, number, {words.begin() + 1, words.end()}};
        if (auto error = checkArguments(command, raw)) return ScriptError{number, *error};
        script.commands.push_back(std::move(command));
    }
    return script;
}

} // namespace lanerunner
