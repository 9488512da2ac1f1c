/*
 * Turns script text into checked commands, one line at a time. Each line is cut into words, the
 * first word selects the kind, and the arguments are checked and converted before the command is
 * handed out, so whoever runs it gets the right number of words and parsed numbers. The reader
 * works straight from a stream and reports a bad line only on reaching it, while parseScript reads
 * everything first and returns either all the commands or the first error.
 */
#include "app/automation/Script.h"

#include "engine/core/DeviceCalendar.h"
#include "engine/input/Input.h"

#include <charconv>
#include <istream>
#include <sstream>

namespace lanerunner {

namespace {

using Kind = ScriptCommand::Kind;

// The carriage return counts as a blank, so lines ending in CR LF read the same as those ending in
// LF.
constexpr const char* kBlanks = " \t\v\f\r";

// A line cut into words; each word remembers where it starts, so a value can be the rest of the line.
struct Words {
    std::vector<std::string> text;
    std::vector<size_t> start;
};

Words splitWords(const std::string& line) {
    Words words;
    for (size_t pos = line.find_first_not_of(kBlanks); pos != std::string::npos;
         pos = line.find_first_not_of(kBlanks, pos)) {
        const size_t end = line.find_first_of(kBlanks, pos);
        words.start.push_back(pos);
        words.text.push_back(line.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        // After the last word this may be npos; the search in the loop header then starts past the
        // end, finds nothing and ends the loop.
        pos = end;
    }
    return words;
}

// The line from word `index` (0 = the command word) to its end, blanks at the end dropped.
std::string restFrom(const std::string& line, const Words& words, size_t index) {
    if (index >= words.start.size()) return {};
    const size_t from = words.start[index];
    // Cut from the original line instead of being joined from words, so runs of blanks inside a
    // value are kept as typed.
    return line.substr(from, line.find_last_not_of(kBlanks) + 1 - from);
}

bool parseInt(const std::string& text, int& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

// Besides needing the whole text to be a number, this limits it to 0 up to, but not including, a
// million. NaN fails the comparisons, so it is refused as well.
bool parseNumber(const std::string& text, double& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && out >= 0 && out < 1e6;
}

bool oneOf(const std::string& word, std::initializer_list<const char*> options) {
    for (const char* o : options) {
        if (word == o) return true;
    }
    return false;
}

// Zero passes parseNumber, so it is refused separately here. Without a length, `pixels` keeps the
// value the command was created with.
std::optional<std::string> checkSwipe(ScriptCommand& c) {
    const auto& w = c.words;
    if (w.empty() || w.size() > 2) return std::string("expected: swipe up|down|left|right [PIXELS]");
    if (!oneOf(w[0], {"up", "down", "left", "right"})) return "unknown swipe direction " + w[0];
    if (w.size() == 2) {
        double pixels = 0;
        if (!parseNumber(w[1], pixels) || pixels <= 0) return "swipe takes a length in pixels, not " + w[1];
        c.pixels = static_cast<float>(pixels);
    }
    return std::nullopt;
}

// Checks the arguments and rewrites them into the form the command is run with. The indices differ
// by one: `w` leaves out the command word while `words` includes it, so w[1] is word 2 for
// restFrom.
std::optional<std::string> checkArguments(ScriptCommand& c, const std::string& raw, const Words& words) {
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
        if (!parseNumber(w[0], c.seconds)) return "wait takes a number of seconds, not " + w[0];
        return std::nullopt;
    case Kind::Swipe: return checkSwipe(c);
    case Kind::Key:
        if (auto e = want(2, "key NAME down|up|tap")) return e;
        if (!engine::Input::isKeyName(w[0])) return "unknown key name " + w[0];
        if (!oneOf(w[1], {"down", "up", "tap"})) return "key takes down, up or tap, not " + w[1];
        return std::nullopt;
    case Kind::Tap: return want(1, "tap OBJECT");
    case Kind::Set:
        if (w.size() < 2) return std::string("expected: set Class.field VALUE");
        if (w[0].find('.') == std::string::npos) return "set takes Class.field, not " + w[0];
        // The value is the rest of the line, blanks included: "set A.b one two" gives the words
        // "A.b" and "one two".
        c.words = {w[0], restFrom(raw, words, 2)};
        return std::nullopt;
    case Kind::PrefsSet:
        if (w.size() < 3 || w[0] != "set") return std::string("expected: prefs set KEY int|float|string VALUE");
        if (!oneOf(w[2], {"int", "float", "string"})) return "prefs set takes int, float or string, not " + w[2];
        // Only a string may go without a value, and it is then stored as empty text. "prefs set
        // coins int 5" ends up as "coins", "int", "5", with the word "set" dropped.
        if (w.size() < 4 && w[2] != "string") return std::string("expected: prefs set KEY int|float|string VALUE");
        c.words = {w[1], w[2], restFrom(raw, words, 4)};
        return std::nullopt;
    case Kind::Screenshot:
        if (w.empty()) return std::string("expected: screenshot FILE");
        c.words = {restFrom(raw, words, 1)};
        return std::nullopt;
    case Kind::Bot:
        if (auto e = want(1, "bot on|off")) return e;
        if (!oneOf(w[0], {"on", "off"})) return "bot takes on or off, not " + w[0];
        return std::nullopt;
    case Kind::Focus:
        if (auto e = want(1, "focus lost|gained")) return e;
        if (!oneOf(w[0], {"lost", "gained"})) return "focus takes lost or gained, not " + w[0];
        return std::nullopt;
    case Kind::Dump: return want(0, "dump");
    case Kind::Date:
        if (auto e = want(1, "date YYYY-MM-DD")) return e;
        if (!engine::DeviceCalendar::parseIsoDate(w[0])) return "date takes a date as YYYY-MM-DD, not " + w[0];
        return std::nullopt;
    case Kind::Lang:
        if (auto e = want(1, "lang CODE")) return e;
        return std::nullopt;
    }
    return std::nullopt;
}

// "prefs" alone selects PrefsSet; whether "set" follows is left to checkArguments.
std::optional<Kind> kindOf(const std::string& word) {
    static const std::pair<const char*, Kind> names[] = {{"scene", Kind::Scene}, {"frames", Kind::Frames},
                                                         {"wait", Kind::Wait},   {"swipe", Kind::Swipe},
                                                         {"key", Kind::Key},     {"tap", Kind::Tap},
                                                         {"set", Kind::Set},     {"prefs", Kind::PrefsSet},
                                                         {"dump", Kind::Dump},   {"screenshot", Kind::Screenshot},
                                                         {"bot", Kind::Bot},     {"focus", Kind::Focus},
                                                         {"date", Kind::Date},   {"lang", Kind::Lang}};
    for (auto& [name, kind] : names) {
        if (word == name) return kind;
    }
    return std::nullopt;
}

} // namespace

std::variant<ScriptCommand, ScriptError, ScriptReader::End> ScriptReader::next() {
    for (std::string raw; std::getline(in_, raw);) {
        // Counted before blank lines and comments are skipped, so the number in an error matches
        // the line in the file.
        ++line_;
        Words words = splitWords(raw);
        if (words.text.empty() || words.text[0][0] == '#') continue;
        auto kind = kindOf(words.text[0]);
        if (!kind) return ScriptError{line_, "unknown command " + words.text[0]};
        ScriptCommand command{*kind, line_, {words.text.begin() + 1, words.text.end()}};
        if (auto error = checkArguments(command, raw, words)) return ScriptError{line_, *error};
        return command;
    }
    return End{};
}

// An error discards the commands read before it, so a caller never runs the first half of a faulty
// script.
std::variant<Script, ScriptError> parseScript(const std::string& text) {
    Script script;
    std::istringstream in(text);
    ScriptReader reader(in);
    for (;;) {
        auto next = reader.next();
        if (auto* error = std::get_if<ScriptError>(&next)) return *error;
        if (std::holds_alternative<ScriptReader::End>(next)) return script;
        script.commands.push_back(std::get<ScriptCommand>(std::move(next)));
    }
}

} // namespace lanerunner
