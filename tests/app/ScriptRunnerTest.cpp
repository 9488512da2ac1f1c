// The automation runner against a small scene: taps, swipes, keys, fields and the dump.
#include "app/ScriptRunner.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>
#include <sstream>

namespace lanerunner {
namespace {

// Counts presses of the pointer and of the Left key the way game components read them.
struct InputProbe : engine::Component {
    // The counts rise by at most one per frame, since onFrame asks the input system once. A scene
    // load makes a new probe, so they start again at zero.
    int downs = 0, ups = 0, leftKeys = 0;
    glm::vec2 lastDown{0}, lastUp{0};
    void onFrame() override {
        auto* input = world().system<engine::Input>();
        if (input->pointerWentDown()) {
            ++downs;
            lastDown = input->pointerPosition();
        }
        // Tested apart from the press, not as its else branch, so a frame that holds both a press
        // and a release counts in both.
        if (input->pointerWentUp()) {
            ++ups;
            lastUp = input->pointerPosition();
        }
        if (input->keyWentDown("Left")) ++leftKeys;
    }
};

// A world with one small scene and a runner bound to it. The runner takes the world and both
// streams, so they are declared before it. The lambdas below capture this, so a Fixture must stay
// where it was built.
struct Fixture {
    engine::World world;
    std::ostringstream out, errors;
    ScriptRunner runner{world, out, errors};
    int taps = 0;
    float speed = 3.5f;
    // Null until a script loads the scene, as the builder sets it. The world owns the component,
    // so the pointer is good only while that scene is loaded.
    InputProbe* probe = nullptr;

    Fixture() {
        world.addSystem<engine::Input>().setScreenSize(540, 960);
        // The same 540 by 960 as the input system gets, so a pointer position means the same place
        // to both.
        world.addSystem<engine::UiSystem>(world, glm::vec2(540, 960));
        // The builder runs when the scene is loaded, not here. Scripts reach it by its index, as
        // in "scene 1", while the dump reports its name, "main".
        world.registerScene("main", 1, [this](engine::World& w) {
            auto& canvas = w.createObject("Canvas");
            canvas.addComponent<engine::Canvas>();
            canvas.addComponent<engine::UiRect>().stretchToParent();
            auto& button = w.createObject("isPause", &canvas);
            button.addComponent<engine::UiRect>().size = {200, 200};
            button.addComponent<engine::Button>().clicked.add([this] { ++taps; });
            auto& label = w.createObject("coine", &canvas);
            label.addComponent<engine::UiRect>().anchoredPosition = {0, 400};
            label.addComponent<engine::TextLabel>().setText("12");
            w.createObject("GameOverPanel", &canvas).addComponent<engine::UiRect>();
            // Hidden after it is made, so the scene has a control that exists but isn't shown. The
            // dump must list it as false and a tap on it must be refused.
            w.findByName("GameOverPanel")->setActive(false);
            probe = &w.createObject("probe").addComponent<InputProbe>();
            w.createObject("runner").setTag("Player");
        });
        // A field is a dotted name with a getter and a setter. The getter reads speed when called,
        // so a dump after a set shows the new value.
        runner.setFields({{"Controller.speed", [this] { return nlohmann::json(speed); },
                           [this](const std::string& v) {
                               try {
                                   // For a text such as "fast" std::stof throws before the
                                   // assignment, so speed keeps its old value and the false below
                                   // becomes the runner's "not a value" error.
                                   speed = std::stof(v);
                                   return true;
                               } catch (...) {
                                   return false;
                               }
                           }}});
    }

    // Returns the runner's exit status: 0 when the script was carried out, 2 when a command
    // stopped it. A text that doesn't parse makes std::get throw, so scripts here must be well
    // formed.
    int run(const std::string& text) { return runner.run(std::get<Script>(parseScript(text))); }
};

TEST(ScriptRunner, TapsSwipesKeysAndSetsThenDumpsTheState) {
    Fixture f;
    ASSERT_EQ(f.run("scene 1\nframes 2\ntap isPause\nswipe right\nkey Left tap\nset Controller.speed 7.5\ndump\n"), 0)
        << f.errors.str();
    EXPECT_EQ(f.taps, 1);
    EXPECT_FLOAT_EQ(f.speed, 7.5f);
    EXPECT_EQ(f.probe->leftKeys, 1);
    EXPECT_EQ(f.probe->downs, 1) << "the tap goes to the UI, the swipe through the input system";
    EXPECT_EQ(f.probe->ups, 1);
    // A fifteenth of the 540 pixel width is 36 pixels, which the swipe must exceed between press
    // and release.
    EXPECT_GT(f.probe->lastUp.x - f.probe->lastDown.x, 540.0f / 15) << "long enough to be recognised";
    EXPECT_FLOAT_EQ(f.probe->lastUp.y, f.probe->lastDown.y);

    // The script dumps once, so the whole of the output is one JSON document.
    auto state = nlohmann::json::parse(f.out.str());
    EXPECT_EQ(state["scene"], "main");
    // The dotted name is split into nested objects. 7.5 is exact as a float, so it equals the
    // double in the JSON.
    EXPECT_EQ(state["fields"]["Controller"]["speed"], 7.5);
    EXPECT_EQ(state["labels"]["coine"], "12");
    EXPECT_EQ(state["ui"]["GameOverPanel"], false);
    EXPECT_EQ(state["ui"]["isPause"], true);
    EXPECT_TRUE(state["player"].is_array());
}

TEST(ScriptRunner, SectionsAddedByOtherPartsAreDumpedUnderTheirNames) {
    Fixture f;
    f.runner.setSections({{"track",
                           [](engine::World& w) {
                               return nlohmann::json{{"scene", w.sceneName()}};
                           }},
                          {"camera", [](engine::World&) { return nlohmann::json(); }}});
    ASSERT_EQ(f.run("scene 1\nframes 1\ndump\n"), 0) << f.errors.str();
    auto state = nlohmann::json::parse(f.out.str());
    EXPECT_EQ(state["track"]["scene"], "main");
    // contains() is asked first because operator[] on a missing key would add a null and make the
    // second check pass by itself.
    EXPECT_TRUE(state.contains("camera") && state["camera"].is_null()) << "a section with nothing to say";
}

TEST(ScriptRunner, CommandsThatCannotBeCarriedOutStopWithTheirLine) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"scene 1\nframes 1\ntap Play\n", "lanerunner: script line 3: no shown control named Play\n"},
        {"scene 1\ntap GameOverPanel\n", "lanerunner: script line 2: no shown control named GameOverPanel\n"},
        {"scene shop\n", "lanerunner: script line 1: no scene named \"shop\"\n"},
        {"scene 1\nset Controller.speed fast\n", "lanerunner: script line 2: not a value for Controller.speed: fast\n"},
        {"scene 1\nset Controller.iFly true\n", "lanerunner: script line 2: no class-wide field Controller.iFly\n"},
    };
    for (const Case& c : cases) {
        // A new world for each case, so an earlier scene or error text can't reach the next one.
        Fixture f;
        f.world.log().setStderr(false);
        EXPECT_EQ(f.run(c.script), 2) << c.script;
        // The whole error stream is compared, so a second message would fail the case as well as a
        // wrong one.
        EXPECT_EQ(f.errors.str(), c.error);
    }
}

} // namespace
} // namespace lanerunner
