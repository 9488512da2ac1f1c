/*
 * Carries out script commands against one world: both run methods hand the commands in order to
 * runCommand, which tells the observer and then calls the method for the command's kind. Swipes
 * and taps feed the Input system and run the frames they need themselves, while key down, key up
 * and focus wait for the next frame. A method that cannot do its work returns through fail, which
 * ends the run with 2. The dump takes its UI names from scriptObjectNames, where tap looks them up
 * too, so a name printed there is one that tap can find.
 */
#include "app/automation/ScriptRunner.h"

#include "app/automation/BotPlayer.h"
#include "app/automation/PlayedSoundsDump.h"
#include "app/automation/ScriptObjectNames.h"
#include "engine/audio/Audio.h"
#include "engine/core/DeviceCalendar.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/l10n/Localization.h"
#include "engine/net/AppLifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/language/GameLanguage.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/ValueText.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

namespace lanerunner {

namespace {

engine::Input& inputOf(engine::World& world) {
    if (auto* input = world.system<engine::Input>()) return *input;
    return world.addSystem<engine::Input>();
}

// Accepts the text only when all of it is one int: "3" gives 3 and "-1" gives -1, while an empty
// text, "3a" and a number too large for int give nothing.
std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return value;
}

// Three decimals are plenty to check a bar or a fade, and keep the line readable.
double rounded(float value) { return std::round(static_cast<double>(value) * 1000.0) / 1000.0; }

nlohmann::json colourOf(glm::vec4 c) { return {rounded(c.r), rounded(c.g), rounded(c.b), rounded(c.a)}; }

// The object a `tap` means: the one with that script name, else the only shown object of that name.
engine::SceneObject* tapTarget(const engine::World& world, const std::string& name, std::string& why) {
    std::vector<engine::SceneObject*> shownOfThatName;
    for (const ScriptObjectName& entry : scriptObjectNames(world)) {
        // An exact script name wins at once, even for a hidden object; tap then checks whether it
        // accepts the pointer.
        if (entry.name == name) return entry.object;
        // Matches an object whose script name became a path because its name is shared: with two
        // objects called isRestart, one of them hidden, the plain name still finds the shown one.
        if (entry.object->name() == name && entry.object->activeInHierarchy()) shownOfThatName.push_back(entry.object);
    }
    if (shownOfThatName.size() == 1) return shownOfThatName[0];
    // Else a shown button by the operation it calls ("Play" for the play button).
    std::vector<engine::SceneObject*> callingIt;
    for (auto* button : world.findComponents<engine::Button>()) {
        if (button->operation == name) callingIt.push_back(&button->object());
    }
    // The operation counts only when no shown object has the name and a single button calls it, so
    // an ambiguous name is refused rather than guessed.
    if (shownOfThatName.empty() && callingIt.size() == 1) return callingIt[0];
    why = shownOfThatName.empty() ? "no shown control named " + name
                                  : "several shown controls are named " + name + ": use the path the dump gives";
    return nullptr;
}

} // namespace

BotPlayer& ScriptRunner::bot(engine::World& world) {
    if (auto* bot = world.system<BotPlayer>()) return *bot;
    return world.addSystem<BotPlayer>();
}

ScriptRunner::ScriptRunner(engine::World& world, std::ostream& out, std::ostream& errors, double fixedStep)
    : world_(world), out_(out), errors_(errors), fixedStep_(fixedStep) {}

int ScriptRunner::run(const Script& script) {
    for (const ScriptCommand& command : script.commands) {
        if (!runCommand(command)) return 2;
        // Asked after the command, so a quit it caused ends the script as a success and the rest
        // is skipped.
        if (quitAsked()) return 0;
    }
    return 0;
}

int ScriptRunner::run(std::istream& script) {
    ScriptReader reader(script);
    for (;;) {
        auto next = reader.next();
        if (std::holds_alternative<ScriptReader::End>(next)) return 0;
        // The commands before a malformed line have already run by now, and their effects stay.
        if (auto* error = std::get_if<ScriptError>(&next)) {
            fail(error->line, error->message);
            return 2;
        }
        if (!runCommand(std::get<ScriptCommand>(next))) return 2;
        if (quitAsked()) return 0;
    }
}

bool ScriptRunner::fail(int line, const std::string& message) {
    errors_ << "lanerunner: " << place_ << line << ": " << message << "\n";
    return false;
}

// Called before the command runs, so a line that then fails is told as well. Rebuilds the line
// from its words; for set and prefs set the last word is the whole rest of the line and may hold
// blanks.
void ScriptRunner::tellObserver(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    if (!observer_) return;
    if (c.kind == Kind::Scene) observer_("scene " + c.words[0]);
    if (c.kind == Kind::Set) observer_("set " + c.words[0] + " " + c.words[1]);
    if (c.kind == Kind::Bot) observer_("bot " + c.words[0]);
    if (c.kind == Kind::Date) observer_("date " + c.words[0]);
    if (c.kind == Kind::Lang) observer_("lang " + c.words[0]);
    if (c.kind == Kind::PrefsSet) observer_("prefs set " + c.words[0] + " " + c.words[1] + " " + c.words[2]);
}

bool ScriptRunner::runCommand(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    tellObserver(c);
    switch (c.kind) {
    case Kind::Scene: return scene(c);
    case Kind::Frames: frames(c.count); return true;
    // The small amount taken off keeps a rounding error from costing a frame: at 60 steps a
    // second, 0.5 s is 30 frames even if the division lands a hair above 30, while 0.51 s is 30.6
    // and rounds up to 31.
    case Kind::Wait: frames(static_cast<int>(std::ceil(c.seconds / fixedStep_ - 1e-9))); return true;
    case Kind::Swipe: swipe(c.words[0], c.pixels); return true;
    case Kind::Key: key(c.words[0], c.words[1]); return true;
    case Kind::Tap: return tap(c);
    case Kind::Set: return set(c);
    case Kind::PrefsSet: return prefsSet(c);
    case Kind::Screenshot: return screenshot(c);
    case Kind::Bot: bot(world_).setOn(c.words[0] == "on"); return true;
    case Kind::Focus: focus(c.words[0]); return true;
    // The first dump gathers the state, the second turns it into text on one line. The endl
    // flushes it, so a program reading the output gets the line as soon as it is written.
    case Kind::Dump: out_ << dump().dump() << std::endl; return true;
    case Kind::Date: return date(c);
    case Kind::Lang: return lang(c);
    }
    return true;
}

// Stops early once the game asks to quit; a count of zero or less runs nothing.
void ScriptRunner::frames(int count) {
    for (int i = 0; i < count && !quitAsked(); ++i) world_.runFrame();
}

// The game asked to close (the menu's Quit): the script ends there, as the program would.
bool ScriptRunner::quitAsked() const {
    auto* app = world_.system<engine::AppLifetime>();
    return app && app->quitRequested();
}

bool ScriptRunner::scene(const ScriptCommand& c) {
    const std::string& target = c.words[0];
    // A target that is wholly a number is taken as an index, so a scene whose name is just digits
    // cannot be loaded by that name.
    auto index = wholeNumber(target);
    // Must be in place before the load: it collects the errors logged meanwhile, and the last of
    // them becomes the message when the load fails.
    engine::LogCapture capture(world_.log());
    bool loaded = index ? world_.loadScene(*index) : world_.loadScene(target);
    if (!loaded) return fail(c.line, capture.errors.empty() ? "cannot load scene " + target : capture.errors.back());
    return true;
}

// A drag from the middle of the screen over four frames, released on the fifth. The default length,
// a third of the screen width, is well past the recogniser's threshold.
void ScriptRunner::swipe(const std::string& direction, std::optional<float> pixels) {
    engine::Input& input = inputOf(world_);
    const float w = static_cast<float>(input.screenWidth());
    const float h = static_cast<float>(input.screenHeight());
    const glm::vec2 start{w / 2, h / 2};
    glm::vec2 along{0, 0};
    if (direction == "up") along = {0, 1};
    if (direction == "down") along = {0, -1};
    if (direction == "left") along = {-1, 0};
    if (direction == "right") along = {1, 0};
    // On a 1080 by 1920 screen, "right" without a length starts at (540, 960) and ends at (900,
    // 960), with moves to x 630, 720, 810 and 900. Up is +y here.
    const glm::vec2 end = start + along * pixels.value_or(w / 3);
    // Each pointer event gets its own frame, so the game sees the press, the four moves and the
    // release one after another.
    input.pointerDown(start.x, start.y);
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

// The window's focus event, seen at the next frame as a real one: "lost" sends the game to the
// background, "gained" brings it back.
void ScriptRunner::focus(const std::string& change) {
    engine::Input& input = inputOf(world_);
    if (change == "lost") {
        input.loseFocus();
    } else {
        input.gainFocus();
    }
}

void ScriptRunner::key(const std::string& name, const std::string& action) {
    engine::Input& input = inputOf(world_);
    // "down" and "up" run no frame themselves, so the game sees them in the next frame run. "tap"
    // puts one frame between the two, without which the press and the release would fall into the
    // same frame.
    if (action == "down" || action == "tap") input.keyDown(name);
    if (action == "tap") {
        world_.runFrame();
        input.keyUp(name);
    }
    if (action == "up") input.keyUp(name);
}

// Presses the pointer on the middle of the control in one frame and releases it in the next, through
// the Input system as a player's click, so the control acts in the frame of the release and a control
// covered by another one is reported instead of clicked.
bool ScriptRunner::tap(const ScriptCommand& c) {
    const std::string& name = c.words[0];
    auto* ui = world_.system<engine::UiSystem>();
    std::string why;
    engine::SceneObject* object = tapTarget(world_, name, why);
    if (!object) return fail(c.line, why);
    engine::UiControl* control = object->getComponent<engine::UiControl>();
    if (!ui || !control || !control->acceptsPointer()) return fail(c.line, "no shown control named " + name);
    // Brings the rectangles up to date first, since the centre and the hit test below both rely on
    // them.
    ui->layout();
    auto* rect = object->getComponent<engine::UiRect>();
    const glm::vec2 centre = rect ? (rect->screenRect().min + rect->screenRect().max) * 0.5f : glm::vec2(0);
    engine::UiControl* top = ui->controlAt(centre);
    if (top != control) {
        return fail(c.line, "the control " + name + " is covered by " +
                                (top ? top->object().name() : std::string("something")));
    }
    engine::Input& input = inputOf(world_);
    input.pointerDown(centre.x, centre.y);
    world_.runFrame();
    input.pointerUp(centre.x, centre.y);
    world_.runFrame();
    return true;
}

bool ScriptRunner::date(const ScriptCommand& c) {
    auto* calendar = world_.system<engine::DeviceCalendar>();
    if (!calendar) return fail(c.line, "this world has no calendar");
    calendar->setToday(*engine::DeviceCalendar::parseIsoDate(c.words[0]));
    return true;
}

bool ScriptRunner::lang(const ScriptCommand& c) {
    if (Overture::chooseLanguage(world_, c.words[0])) return true;
    std::string shipped;
    if (const auto* l10n = world_.system<engine::Localization>())
        for (const auto& language : l10n->availableLocales()) shipped += " " + language.code;
    return fail(c.line, "lang: no string table for " + c.words[0] + " (shipped:" + shipped + ")");
}

bool ScriptRunner::set(const ScriptCommand& c) {
    for (auto& field : fields_) {
        // Names must match in full, class and case included; the field's own set then reads the
        // text and refuses what does not fit its type.
        if (field.name != c.words[0]) continue;
        if (!field.set(c.words[1])) return fail(c.line, "not a value for " + field.name + ": " + c.words[1]);
        return true;
    }
    return fail(c.line, "no class-wide field " + c.words[0]);
}

bool ScriptRunner::prefsSet(const ScriptCommand& c) {
    const std::string& key = c.words[0];
    const std::string& type = c.words[1];
    const std::string& value = c.words[2];
    // Asked before anything is written. The numbers below are parsed before they are stored as
    // well, so a bad value leaves the store as it was.
    if (!game::ProtectedPrefs::configured()) return fail(c.line, "the protected store is not open");
    if (type == "int") {
        auto number = game::ValueText::parseInt(value);
        if (!number) return fail(c.line, "not a 32-bit integer: " + value);
        game::ProtectedPrefs::SetInt(key, *number);
    } else if (type == "float") {
        auto number = game::ValueText::parseFloat(value);
        if (!number) return fail(c.line, "not a float: " + value);
        game::ProtectedPrefs::SetFloat(key, *number);
    } else {
        game::ProtectedPrefs::SetString(key, value);
    }
    return true;
}

bool ScriptRunner::screenshot(const ScriptCommand& c) {
    if (!takePicture_) return fail(c.line, "this run draws no pictures");
    if (auto error = takePicture_(c.words[0])) return fail(c.line, *error);
    return true;
}

nlohmann::json ScriptRunner::dump() {
    nlohmann::json state;
    state["scene"] = world_.sceneName();
    state["frame"] = world_.time().frameCount();
    state["time"] = world_.time().time();
    if (auto* input = world_.system<engine::Input>()) state["screen"] = {input->screenWidth(), input->screenHeight()};
    nlohmann::json fields = nlohmann::json::object();
    for (auto& field : fields_) {
        // Splits at the first dot: "Player.speed" is stored under "Player" as "speed", so the
        // fields of one class end up in one object.
        auto dot = field.name.find('.');
        fields[field.name.substr(0, dot)][field.name.substr(dot + 1)] = field.get();
    }
    state["fields"] = fields;
    if (auto* player = world_.findWithTag("Player")) {
        glm::vec3 p = player->transform().position();
        state["player"] = {p.x, p.y, p.z};
    } else {
        state["player"] = nullptr;
    }
    addUiState(state);
    // Comes last, so a section named like one of the keys above replaces that key's value.
    for (const DumpSection& section : sections_) state[section.name] = section.describe(world_);
    return state;
}

void ScriptRunner::addUiState(nlohmann::json& state) {
    nlohmann::json shown = nlohmann::json::object();
    nlohmann::json labels = nlohmann::json::object();
    nlohmann::json labelColors = nlohmann::json::object();
    nlohmann::json images = nlohmann::json::object();
    for (const ScriptObjectName& entry : scriptObjectNames(world_)) {
        const engine::SceneObject& object = *entry.object;
        shown[entry.name] = object.activeInHierarchy();
        // A hidden object is listed in "ui" as false and goes no further, so the labels and images
        // come from active objects only.
        if (!object.activeInHierarchy()) continue;
        if (auto* label = object.getComponent<engine::TextLabel>(); label && label->enabled()) {
            labels[entry.name] = label->text();
            labelColors[entry.name] = colourOf(label->color);
        }
        if (auto* image = object.getComponent<engine::Image>(); image && image->enabled()) {
            images[entry.name] = {{"fill", rounded(image->fillAmount())},
                                  {"color", colourOf(image->color * image->tint)}};
        }
    }
    state["labels"] = labels;
    state["labelColors"] = labelColors;
    state["images"] = images;
    state["ui"] = shown;
    state["sounds"] = describePlayedSounds(world_);
}

} // namespace lanerunner
