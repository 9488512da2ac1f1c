/*
 * Writes a run down as text in time order, reads that text back strictly, and drives a world
 * through it again. While recording, the wrapped clock appends each step to frameSeconds, and the
 * length of that list stamps events and commands with the number of frames started. Replay relies
 * on the same count: before the frame with index N it delivers the entries stamped N or lower.
 * Reading gives up at the first bad line instead of returning part of a run.
 */
#include "app/automation/Recording.h"

#include "app/automation/Script.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>

namespace lanerunner {

namespace {

using Type = engine::InputEvent::Type;

// Compared with the whole first line, so even a trailing blank makes the file unreadable. The
// number at the end changes what is accepted: files written with another one are refused.
constexpr const char* kHeader = "lanerunner-recording 1";

// One table serves both writing and reading. An event type missing here would be written as "?",
// which typeNamed does not find, so the finished recording could not be read back.
const std::pair<Type, const char*> kTypeNames[] = {{Type::PointerDown, "PointerDown"},
                                                   {Type::PointerMove, "PointerMove"},
                                                   {Type::PointerUp, "PointerUp"},
                                                   {Type::TouchDown, "TouchDown"},
                                                   {Type::TouchMove, "TouchMove"},
                                                   {Type::TouchUp, "TouchUp"},
                                                   {Type::TouchCancel, "TouchCancel"},
                                                   {Type::KeyDown, "KeyDown"},
                                                   {Type::KeyUp, "KeyUp"},
                                                   {Type::ScreenSize, "ScreenSize"},
                                                   {Type::FocusLost, "FocusLost"},
                                                   {Type::FocusGained, "FocusGained"},
                                                   {Type::GamepadAdded, "GamepadAdded"},
                                                   {Type::GamepadRemoved, "GamepadRemoved"},
                                                   {Type::Wheel, "Wheel"}};

const char* nameOf(Type type) {
    for (auto& [t, name] : kTypeNames) {
        if (t == type) return name;
    }
    return "?";
}

std::optional<Type> typeNamed(const std::string& text) {
    for (auto& [t, name] : kTypeNames) {
        if (text == name) return t;
    }
    return std::nullopt;
}

// %a writes the binary value without rounding, so strtod gives back the same double; a step of
// 1/60 becomes 0x1.1111111111111p-6. The longest such text is far shorter than the 64 characters
// of the buffer.
std::string hexFloat(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

// A whole number or hex float, all of `text`.
bool parseDouble(const std::string& text, double& out) {
    // Empty text has to be refused here: strtod would convert nothing and leave `end` at the
    // start, which is also the end of the text, so the check below would accept it as 0.
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

// Accepts decimal digits that fill the whole text, with both limits included. from_chars takes no
// leading blank or plus sign, takes a minus only for signed types, and reports overflow as an
// error, so "12x" and a number too large for T both fail.
template <class T>
bool parseWhole(const std::string& text, T& out, T low, T high) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out >= low && out <= high;
}

bool parseCoordinate(const std::string& text, float& out) {
    double value = 0;
    // The comparison is negated so that NaN, which strtod can read, fails too: every comparison
    // with NaN is false. Infinity fails the limit itself.
    if (!parseDouble(text, value) || !(std::fabs(value) < 1e9)) return false;
    out = static_cast<float>(value);
    return true;
}

// Reads what follows the word "event". Seven fields are required whatever the type, so a key event
// carries zero coordinates and a pointer event zero sizes; only the key name may be missing, and
// then stays empty.
std::optional<Recording::Event> parseEvent(std::istringstream& in) {
    std::string frames, type, x, y, finger, width, height;
    if (!(in >> frames >> type >> x >> y >> finger >> width >> height)) return std::nullopt;
    Recording::Event e;
    auto kind = typeNamed(type);
    if (!kind) return std::nullopt;
    e.event.type = *kind;
    constexpr std::int64_t kMaxFinger = std::numeric_limits<std::int64_t>::max();
    if (!parseWhole<std::uint64_t>(frames, e.framesStarted, 0, std::numeric_limits<std::uint64_t>::max()) ||
        !parseCoordinate(x, e.event.x) || !parseCoordinate(y, e.event.y) ||
        !parseWhole<std::int64_t>(finger, e.event.finger, -kMaxFinger, kMaxFinger) ||
        !parseWhole(width, e.event.width, 0, 16384) || !parseWhole(height, e.event.height, 0, 16384)) {
        return std::nullopt;
    }
    std::getline(in >> std::ws, e.event.key); // key names may hold spaces ("Left Shift")
    return e;
}

// Why the script line `line` cannot be a recorded command (nothing when it can). A recording keeps
// only the lines that change the game without input; a `frames` or `swipe` there would run frames
// the recording does not hold.
std::optional<std::string> commandFault(const std::string& line) {
    using Kind = ScriptCommand::Kind;
    auto parsed = parseScript(line);
    if (auto* error = std::get_if<ScriptError>(&parsed)) return error->message;
    const auto& commands = std::get<Script>(parsed).commands;
    // A comment line parses without error but yields no command, so the count has to be checked
    // before the first element is used.
    if (commands.size() != 1) return std::string("expected: command FRAMES LINE");
    const Kind kind = commands[0].kind;
    if (kind == Kind::Scene || kind == Kind::Set || kind == Kind::PrefsSet || kind == Kind::Bot || kind == Kind::Date ||
        kind == Kind::Lang)
        return std::nullopt;
    return "a recording holds only scene, set, prefs set, bot, date and lang commands, not: " + line;
}

// Passes the inner clock's steps on unchanged and keeps a copy of each. It holds only a reference
// to the list inside the recorder, so the recorder must outlive the world that owns this clock.
class RecordingClock : public engine::Clock {
public:
    RecordingClock(std::unique_ptr<engine::Clock> inner, std::vector<double>& steps)
        : inner_(std::move(inner)), steps_(steps) {}
    double nextFrameSeconds() override {
        const double step = inner_->nextFrameSeconds();
        // Adding the step here, as the frame asks for it, is what makes the list's length equal
        // the number of frames started.
        steps_.push_back(step);
        return step;
    }

private:
    std::unique_ptr<engine::Clock> inner_;
    std::vector<double>& steps_;
};

} // namespace

void Recording::write(std::ostream& out) const {
    out << kHeader << "\nseed " << seed << "\nscreen " << screenWidth << " " << screenHeight << "\n";
    // The default is left out; read() starts from the same "failing", so the value survives the
    // round trip. Changing the default in one place would alter what older files mean.
    if (ads != "failing") out << "ads " << ads << "\n";
    size_t nextEvent = 0;
    // Events come before the step of the frame that reads them, so the file reads in time order.
    for (size_t frame = 0; frame <= frameSeconds.size(); ++frame) {
        // The outer loop runs one past the last frame to write out events queued after it. With
        // two frames, an event stamped 2 is written at frame = 2, after both frame lines. Entries
        // must be ordered by their stamp, since the first later one holds back all that follow.
        for (; nextEvent < events.size() && events[nextEvent].framesStarted <= frame; ++nextEvent) {
            const Event& entry = events[nextEvent];
            const engine::InputEvent& e = entry.event;
            if (!entry.command.empty()) {
                out << "command " << entry.framesStarted << " " << entry.command << "\n";
                continue;
            }
            out << "event " << entry.framesStarted << " " << nameOf(e.type) << " " << hexFloat(e.x) << " "
                << hexFloat(e.y) << " " << e.finger << " " << e.width << " " << e.height << " " << e.key << "\n";
        }
        if (frame < frameSeconds.size()) out << "frame " << hexFloat(frameSeconds[frame]) << "\n";
    }
    if (!endState.is_null()) out << "end " << endState.dump() << "\n";
}

std::variant<Recording, std::string> Recording::read(std::istream& in) {
    Recording recording;
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return std::string("not a Lane Runner recording");
    int number = 1;
    bool seeded = false;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::string word;
        words >> word;
        const std::string where = "line " + std::to_string(number) + ": ";
        // After the end state only blank lines are accepted.
        if (!recording.endState.is_null() && !word.empty()) return where + "a record after the end";
        if (word == "seed") {
            // Decimal digits only: a stream would take "-1" as the largest seed and "0x10" as 0.
            std::string text;
            if (!(words >> text) ||
                !parseWhole<std::uint64_t>(text, recording.seed, 0, std::numeric_limits<std::uint64_t>::max())) {
                return where + "expected: seed NUMBER";
            }
            seeded = true;
        } else if (word == "screen") {
            if (!(words >> recording.screenWidth >> recording.screenHeight) || recording.screenWidth < 1 ||
                recording.screenHeight < 1 || recording.screenWidth > 16384 || recording.screenHeight > 16384) {
                return where + "expected: screen WIDTH HEIGHT";
            }
        } else if (word == "ads") {
            if (!(words >> recording.ads) || (recording.ads != "house" && recording.ads != "failing")) {
                return where + "expected: ads house|failing";
            }
        } else if (word == "frame") {
            std::string text;
            double step = 0;
            // Written as a negated range so that NaN is refused along with negative steps and
            // steps of an hour or more.
            if (!(words >> text) || !parseDouble(text, step) || !(step >= 0 && step < 3600)) {
                return where + "expected: frame SECONDS";
            }
            recording.frameSeconds.push_back(step);
        } else if (word == "event") {
            auto event = parseEvent(words);
            if (!event) return where + "malformed event";
            event->line = number;
            recording.events.push_back(*event);
        } else if (word == "command") {
            Event command;
            command.line = number;
            std::string frames;
            if (!(words >> frames) || !parseWhole<std::uint64_t>(frames, command.framesStarted, 0,
                                                                 std::numeric_limits<std::uint64_t>::max())) {
                return where + "expected: command FRAMES LINE";
            }
            std::getline(words >> std::ws, command.command);
            if (command.command.empty()) return where + "expected: command FRAMES LINE";
            // Commands are checked while reading, so a bad one is reported with its line before
            // any frame has been replayed.
            if (auto fault = commandFault(command.command)) return where + *fault;
            recording.events.push_back(command);
        } else if (word == "end") {
            std::string rest;
            std::getline(words >> std::ws, rest);
            // With exceptions turned off, broken JSON comes back as a discarded value. The object
            // test below also refuses "end null", which would otherwise look like a missing end
            // state.
            recording.endState = nlohmann::json::parse(rest, nullptr, false);
            if (recording.endState.is_discarded() || !recording.endState.is_object()) return where + "malformed end";
        } else if (!word.empty()) {
            return where + "unknown record " + word;
        }
    }
    if (!seeded) return std::string("the recording has no seed");
    // A recording is written whole at the end of its run; one without its end state was cut short,
    // and a replay of it could not be checked.
    if (recording.endState.is_null()) {
        return "line " + std::to_string(number) + ": the recording stops before its end state (cut short?)";
    }
    return recording;
}

std::unique_ptr<engine::Clock> InputRecorder::wrap(std::unique_ptr<engine::Clock> inner) {
    return std::make_unique<RecordingClock>(std::move(inner), recording_.frameSeconds);
}

bool Recording::playBack(engine::World& world, engine::Input& input,
                         const std::function<bool(const Event&)>& command) const {
    input.setScreenSize(screenWidth, screenHeight);
    input.update();
    size_t next = 0;
    for (size_t frame = 0; frame < frameSeconds.size(); ++frame) {
        // An entry stamped 3 is delivered just before the fourth runFrame, as three frames had
        // started when it was queued. One stamped with the total number of frames is never
        // delivered, since no frame remains to read it.
        for (; next < events.size() && events[next].framesStarted <= frame; ++next) {
            if (events[next].command.empty()) {
                input.feed(events[next].event);
            } else if (!command(events[next])) {
                return false;
            }
        }
        world.runFrame();
    }
    return true;
}

// Stamps the line with the same count as input events, so commands and events share one list in
// the order they happened.
void InputRecorder::command(const std::string& line) {
    Recording::Event entry;
    entry.framesStarted = recording_.frameSeconds.size();
    entry.command = line;
    recording_.events.push_back(std::move(entry));
}

void InputRecorder::listenTo(engine::Input& input) {
    recording_.screenWidth = input.screenWidth();
    recording_.screenHeight = input.screenHeight();
    // The observer keeps `this`, so the recorder must neither move nor be destroyed while the
    // input can still call it. The command stays empty, which is how write() and playBack() tell
    // an input event from a script line.
    input.setQueueObserver([this](const engine::InputEvent& e) {
        recording_.events.push_back({recording_.frameSeconds.size(), e});
    });
}

double ReplayClock::nextFrameSeconds() {
    if (steps_.empty()) return 1.0 / 60.0;
    // The index stops at the last step: with two steps, the third call uses min(2, 1) = 1 again.
    // The empty list was handled above because size() - 1 would wrap around.
    const double step = steps_[std::min(next_, steps_.size() - 1)];
    ++next_;
    return step;
}

// Both values are expected to be JSON objects. The first pass finds keys of `a` that are missing
// or different in `b`, the second only those missing from `a`, so no key is listed twice: {"x": 1}
// against {"x": 2, "y": 0} gives x, y.
std::vector<std::string> differingKeys(const nlohmann::json& a, const nlohmann::json& b) {
    std::vector<std::string> keys;
    for (auto it = a.begin(); it != a.end(); ++it) {
        if (!b.contains(it.key()) || b[it.key()] != it.value()) keys.push_back(it.key());
    }
    for (auto it = b.begin(); it != b.end(); ++it) {
        if (!a.contains(it.key())) keys.push_back(it.key());
    }
    return keys;
}

} // namespace lanerunner
