/*
 * Carries out parsed script commands on a world, one after another, until one fails. Pointer and
 * key commands feed the input or the UI and run frames so that the game reacts, while the set
 * commands write run state or the protected store directly, with no frame of their own. The dump
 * gathers scene, time, fields, player, UI and sounds into one JSON object. The command handlers
 * rely on the argument checks of the parser and index the words without checking their number.
 */
#include "app/ScriptRunner.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/ValueText.h"

#include <charconv>
#include <cmath>
#include <ostream>

namespace lanerunner {

namespace {

// Adds the input system on first use, so pointer and key commands also work in a world made
// without one.
engine::Input& inputOf(engine::World& world) {
    if (auto* input = world.system<engine::Input>()) return *input;
    return world.addSystem<engine::Input>();
}

// Gives a number only when the whole text is one: "12" is taken as a scene index, "2nd" as a scene
// name.
std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

ScriptRunner::ScriptRunner(engine::World& world, std::ostream& out, std::ostream& errors)
    : world_(world), out_(out), errors_(errors) {}

// Commands after the failing one do not run, but the effects of those before it stay.
int ScriptRunner::run(const Script& script) {
    for (const ScriptCommand& command : script.commands) {
        if (!runCommand(command)) return 2;
    }
    return 0;
}

// The result is always false, so a handler can report and give up in one return statement.
bool ScriptRunner::fail(const ScriptCommand& command, const std::string& message) {
    errors_ << "lanerunner: script line " << command.line << ": " << message << "\n";
    return false;
}

bool ScriptRunner::runCommand(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
    case Kind::Scene: return scene(c);
    case Kind::Frames: frames(c.count); return true;
    case Kind::Wait: {
        // The floor keeps a zero frame time from dividing by zero. The count is rounded up, so 1.1
        // seconds at 0.25 a frame is 4.4 and runs 5 frames; the small subtraction absorbs rounding
        // error just above a whole number.
        const double step = std::max(1e-6, static_cast<double>(world_.time().unscaledFrameTime()));
        frames(static_cast<int>(std::ceil(c.seconds / step - 1e-6)));
        return true;
    }
    case Kind::Swipe: swipe(c.words[0]); return true;
    case Kind::Key: key(c.words[0], c.words[1]); return true;
    case Kind::Tap: return tap(c);
    case Kind::Set: return set(c);
    case Kind::PrefsSet: return prefsSet(c);
    case Kind::Dump: out_ << dump().dump() << std::endl; return true;
    }
    return true;
}

void ScriptRunner::frames(int count) {
    for (int i = 0; i < count; ++i) world_.runFrame();
}

bool ScriptRunner::scene(const ScriptCommand& c) {
    const std::string& target = c.words[0];
    auto index = wholeNumber(target);
    // Must exist before the load, so that the errors logged by it are caught and the last one can
    // serve as the message.
    engine::LogCapture capture(world_.log());
    bool loaded = index ? world_.loadScene(*index) : world_.loadScene(target);
    if (!loaded) return fail(c, capture.errors.empty() ? "cannot load scene " + target : capture.errors.back());
    return true;
}

// A drag of a third of the screen width (the recogniser wants more than a fifteenth) over four
// frames, released on the fifth, from the middle of the screen.
void ScriptRunner::swipe(const std::string& direction) {
    engine::Input& input = inputOf(world_);
    const float w = static_cast<float>(input.screenWidth());
    const float h = static_cast<float>(input.screenHeight());
    const glm::vec2 start{w / 2, h / 2};
    glm::vec2 along{0, 0};
    if (direction == "up") along = {0, 1};
    if (direction == "down") along = {0, -1};
    if (direction == "left") along = {-1, 0};
    if (direction == "right") along = {1, 0};
    // Vertical drags use the width too. On a screen 900 wide, a swipe right starts at x 450 and
    // moves through 525, 600, 675 and 750.
    const glm::vec2 end = start + along * (w / 3);
    input.pointerDown(start.x, start.y);
    // The press gets a frame of its own before the first move, so a swipe takes six frames in all:
    // press, four moves and release.
    world_.runFrame();
    constexpr int steps = 4;
    for (int i = 1; i <= steps; ++i) {
        glm::vec2 p = start + (end - start) * (static_cast<float>(i) / steps);
        input.pointerMove(p.x, p.y);
        world_.runFrame();
    }
    input.pointerUp(end.x, end.y);
    world_.runFrame();
}

void ScriptRunner::key(const std::string& name, const std::string& action) {
    engine::Input& input = inputOf(world_);
    if (action == "down" || action == "tap") input.keyDown(name);
    // Only a tap runs a frame, between press and release. The release itself, like a plain down or
    // up, waits for a later command to run frames.
    if (action == "tap") {
        world_.runFrame();
        input.keyUp(name);
    }
    if (action == "up") input.keyUp(name);
}

// Presses and releases the pointer on the middle of the control, as a player would, so a control
// covered by another one is reported instead of clicked.
bool ScriptRunner::tap(const ScriptCommand& c) {
    const std::string& name = c.words[0];
    auto* ui = world_.system<engine::UiSystem>();
    engine::SceneObject* object = world_.findByName(name);
    engine::UiControl* control = object ? object->getComponent<engine::UiControl>() : nullptr;
    if (!ui || !control || !control->acceptsPointer()) return fail(c, "no shown control named " + name);
    // Layout runs before the rectangle is read and the control looked up, so both use current
    // positions.
    ui->layout();
    auto* rect = object->getComponent<engine::UiRect>();
    // The middle is the mean of the corners: (100, 40) and (300, 80) give (200, 60).
    const glm::vec2 centre = rect ? (rect->screenRect().min + rect->screenRect().max) * 0.5f : glm::vec2(0);
    engine::UiControl* top = ui->controlAt(centre);
    if (top != control) {
        return fail(c, "the control " + name + " is covered by " + (top ? top->object().name() : "something"));
    }
    ui->pointerDown(centre);
    // Press and release fall in separate frames. From here on only the point is used, so it does
    // not matter if this frame destroys the control.
    world_.runFrame();
    ui->pointerUp(centre);
    world_.runFrame();
    return true;
}

bool ScriptRunner::set(const ScriptCommand& c) {
    for (auto& field : fields_) {
        if (field.name != c.words[0]) continue;
        // The field's own setter parses the text and returns false when it cannot.
        if (!field.set(c.words[1])) return fail(c, "not a value for " + field.name + ": " + c.words[1]);
        return true;
    }
    return fail(c, "no class-wide field " + c.words[0]);
}

bool ScriptRunner::prefsSet(const ScriptCommand& c) {
    const std::string& key = c.words[0];
    const std::string& type = c.words[1];
    const std::string& value = c.words[2];
    // Checked before any write, since the static calls below need an open store.
    if (!game::ProtectedPrefs::configured()) return fail(c, "the protected store is not open");
    if (type == "int") {
        auto number = game::ValueText::parseInt(value);
        if (!number) return fail(c, "not a 32-bit integer: " + value);
        game::ProtectedPrefs::SetInt(key, *number);
    } else if (type == "float") {
        auto number = game::ValueText::parseFloat(value);
        if (!number) return fail(c, "not a float: " + value);
        game::ProtectedPrefs::SetFloat(key, *number);
    } else {
        game::ProtectedPrefs::SetString(key, value);
    }
    return true;
}

// Not a pure read: the played sounds are taken from the audio system, so a second dump in a row
// does not repeat them.
nlohmann::json ScriptRunner::dump() {
    nlohmann::json state;
    state["scene"] = world_.sceneName();
    state["frame"] = world_.time().frameCount();
    state["time"] = world_.time().time();
    nlohmann::json fields = nlohmann::json::object();
    for (auto& field : fields_) {
        auto dot = field.name.find('.');
        // "Player.speed" ends up as speed inside the object Player, which groups the fields of one
        // class.
        fields[field.name.substr(0, dot)][field.name.substr(dot + 1)] = field.get();
    }
    state["fields"] = fields;
    if (auto* player = world_.findWithTag("Player")) {
        glm::vec3 p = player->transform().position();
        state["player"] = {p.x, p.y, p.z};
    } else {
        // The key stays present without a player, so readers of the dump can tell null from a
        // position.
        state["player"] = nullptr;
    }
    addUiState(state);
    // Added last, so a section named like a key above replaces that value.
    for (const DumpSection& section : sections_) state[section.name] = section.describe(world_);
    return state;
}

void ScriptRunner::addUiState(nlohmann::json& state) {
    nlohmann::json labels = nlohmann::json::object();
    // Labels are keyed by object name; when two objects share one, the later label wins.
    for (auto* label : world_.findComponents<engine::TextLabel>()) labels[label->object().name()] = label->text();
    state["labels"] = labels;
    nlohmann::json shown = nlohmann::json::object();
    for (auto* rect : world_.findComponents<engine::UiRect>(true)) {
        const auto& object = rect->object();
        // Objects without a name are left out, as they would all share the empty key.
        if (!object.name().empty()) shown[object.name()] = object.activeInHierarchy();
    }
    state["ui"] = shown;
    state["sounds"] = nlohmann::json::array();
    if (auto* audio = world_.system<engine::Audio>()) state["sounds"] = audio->takePlayedNames();
}

} // namespace lanerunner
