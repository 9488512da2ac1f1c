// The automation runner against a small scene: taps, swipes, keys, fields and the dump.
#include "app/automation/ScriptRunner.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace lanerunner {
namespace {

// Counts presses of the pointer and of the Left key the way game components read them.
struct InputProbe : engine::Component {
    int downs = 0, ups = 0, leftKeys = 0;
    glm::vec2 lastDown{0}, lastUp{0};
    // Stays at -1 until a release is seen. Fixture::tapFrame starts at -1 too, so the two being
    // equal means something only together with the counts of taps and releases.
    long upFrame = -1;
    void onFrame() override {
        auto* input = world().system<engine::Input>();
        if (input->pointerWentDown()) {
            ++downs;
            lastDown = input->pointerPosition();
        }
        if (input->pointerWentUp()) {
            ++ups;
            lastUp = input->pointerPosition();
            upFrame = world().time().frameCount();
        }
        if (input->keyWentDown("Left")) ++leftKeys;
    }
};

// Members are initialised in the order they stand and destroyed in reverse, so the world and both
// streams come before the runner that is built on them.
struct Fixture {
    engine::World world;
    std::ostringstream out, errors;
    ScriptRunner runner{world, out, errors};
    int taps = 0;
    long tapFrame = -1;
    float speed = 3.5f;
    // Null until the scene has been built, so a test may read it only after a run that begins with
    // "scene 1".
    InputProbe* probe = nullptr;

    Fixture() {
        world.addSystem<engine::Input>().setScreenSize(540, 960);
        world.addSystem<engine::UiSystem>(world, glm::vec2(540, 960));
        world.registerScene("main", 1, [this](engine::World& w) {
            auto& canvas = w.createObject("Canvas");
            canvas.addComponent<engine::Canvas>();
            canvas.addComponent<engine::UiRect>().stretchToParent();
            auto& button = w.createObject("isPause", &canvas);
            button.addComponent<engine::UiRect>().size = {200, 200};
            button.addComponent<engine::Button>().clicked.add([this] {
                ++taps;
                tapFrame = world.time().frameCount();
            });
            auto& label = w.createObject("coine", &canvas);
            label.addComponent<engine::UiRect>().anchoredPosition = {0, 400};
            label.addComponent<engine::TextLabel>().setText("12");
            w.createObject("GameOverPanel", &canvas).addComponent<engine::UiRect>();
            w.findByName("GameOverPanel")->setActive(false);
            probe = &w.createObject("probe").addComponent<InputProbe>();
            w.createObject("runner").setTag("Player");
        });
        // A field is a dotted name, a reader and a writer. The writer returns false for text it
        // cannot turn into a number: std::stof throws on "fast", and the runner then reports the
        // line as not a value for the field. The part before the dot becomes an object in the
        // dump, as in fields.Controller.speed.
        runner.setFields({{"Controller.speed", [this] { return nlohmann::json(speed); },
                           [this](const std::string& v) {
                               try {
                                   speed = std::stof(v);
                                   return true;
                               } catch (...) {
                                   return false;
                               }
                           }}});
    }

    // Each call reads a new stream, so line numbers in errors start again at 1, while the world,
    // its frame count and both output streams carry on from the run before. The result is 0 when
    // the script ran through and 2 when it stopped at a line.
    int run(const std::string& text) {
        std::istringstream in(text);
        return runner.run(in);
    }
    nlohmann::json lastDump() const {
        const std::string text = out.str();
        // A dump is one line ending in a newline, so the search starts before that last newline to
        // find the one that ends the dump before. With "{a}\n{b}\n", 8 characters, it starts at 6,
        // finds the newline at 3 and parses from 4. With a single dump nothing is found and
        // parsing starts at 0. There has to be at least one dump, since parsing empty text throws.
        const size_t start = text.rfind('\n', text.size() - 2);
        return nlohmann::json::parse(text.substr(start == std::string::npos ? 0 : start + 1));
    }
};

TEST(ScriptRunner, TapsSwipesKeysAndSetsThenDumpsTheState) {
    Fixture f;
    ASSERT_EQ(f.run("scene 1\nframes 2\ntap isPause\nswipe right\nkey Left tap\nset Controller.speed 7.5\ndump\n"), 0)
        << f.errors.str();
    EXPECT_EQ(f.taps, 1);
    EXPECT_FLOAT_EQ(f.speed, 7.5f);
    EXPECT_EQ(f.probe->leftKeys, 1);
    EXPECT_EQ(f.probe->downs, 2) << "the tap and the swipe both come through the input system";
    EXPECT_EQ(f.probe->ups, 2);
    // The last press and release belong to the swipe, which comes after the tap. Its default
    // length is 540 / 3 = 180, against a limit here of 540 / 15 = 36.
    EXPECT_GT(f.probe->lastUp.x - f.probe->lastDown.x, 540.0f / 15) << "long enough to be recognised";
    EXPECT_FLOAT_EQ(f.probe->lastUp.y, f.probe->lastDown.y);

    auto state = nlohmann::json::parse(f.out.str());
    EXPECT_EQ(state["scene"], "main");
    EXPECT_EQ(state["fields"]["Controller"]["speed"], 7.5);
    EXPECT_EQ(state["labels"]["coine"], "12");
    EXPECT_EQ(state["ui"]["GameOverPanel"], false);
    EXPECT_EQ(state["ui"]["isPause"], true);
    EXPECT_TRUE(state["player"].is_array());
}

TEST(ScriptRunner, SectionsAddedByOtherPartsAreDumpedUnderTheirNames) {
    Fixture f;
    // A section is a name and a function of the world. What the function returns stands in the
    // dump under that name, and a null result keeps its key.
    f.runner.setSections({{"track",
                           [](engine::World& w) {
                               return nlohmann::json{{"scene", w.sceneName()}};
                           }},
                          {"camera", [](engine::World&) { return nlohmann::json(); }}});
    ASSERT_EQ(f.run("scene 1\nframes 1\ndump\n"), 0) << f.errors.str();
    auto state = nlohmann::json::parse(f.out.str());
    EXPECT_EQ(state["track"]["scene"], "main");
    EXPECT_TRUE(state.contains("camera") && state["camera"].is_null()) << "a section with nothing to say";
}

TEST(ScriptRunner, WaitCountsFramesOfTheFixedStepFromTheFirstCommandOn) {
    // The runner turns seconds into whole frames. 0.05 s is 3 frames of 1/60, and 2.5 frames of
    // 0.02, which also comes to 3. "frames 2" and "wait 1" give 2 + 60 = 62. Loading a scene adds
    // no frame, as the case with "wait 0" shows.
    struct Case {
        double step;
        const char* script;
        int frames;
    } cases[] = {
        {1.0 / 60, "wait 0.05\ndump\n", 3},
        {1.0 / 60, "scene 1\nwait 0.05\ndump\n", 3},
        {1.0 / 60, "scene 1\nframes 2\nwait 1\ndump\n", 62},
        {0.02, "scene 1\nwait 0.05\ndump\n", 3},
        {0.02, "scene 1\nwait 0\ndump\n", 0},
    };
    for (const Case& c : cases) {
        engine::World world(std::make_unique<engine::FixedStepClock>(c.step));
        world.registerScene("main", 1, [](engine::World&) {});
        std::ostringstream out, errors;
        // The runner gets the same step as the world's clock. With a different one, its count of
        // frames for a wait would not match the time that passes.
        ScriptRunner runner(world, out, errors, c.step);
        std::istringstream script(c.script);
        ASSERT_EQ(runner.run(script), 0) << errors.str();
        EXPECT_EQ(nlohmann::json::parse(out.str())["frame"], c.frames) << c.script << " at " << c.step;
    }
}

TEST(ScriptRunner, TapPressesThroughInputAndTheControlActsInTheFrameOfTheRelease) {
    Fixture f;
    ASSERT_EQ(f.run("scene 1\nframes 1\ntap isPause\ndump\n"), 0) << f.errors.str();
    EXPECT_EQ(f.taps, 1);
    EXPECT_EQ(f.probe->downs, 1) << "game code sees the press";
    EXPECT_EQ(f.probe->ups, 1);
    // Both numbers come from world.time().frameCount(), one read in the click handler and the
    // other in the probe's onFrame, so equality puts the click within the frame that sees the
    // release.
    EXPECT_EQ(f.tapFrame, f.probe->upFrame) << "clicked while the frame's input is read, not between frames";
    EXPECT_EQ(f.lastDump()["frame"], 3) << "one frame pressed, one released";
}

// A button answers to the operation it calls too, when no object has that name; a name wins.
TEST(ScriptRunner, TapFindsAButtonByTheOperationItCalls) {
    Fixture f;
    ASSERT_EQ(f.run("scene 1\nframes 1\n"), 0);
    f.world.findByName("isPause")->getComponent<engine::Button>()->operation = "Pause";
    ASSERT_EQ(f.run("tap Pause\ntap isPause\n"), 0) << f.errors.str();
    EXPECT_EQ(f.taps, 2);
    f.world.findByName("isPause")->setActive(false);
    EXPECT_EQ(f.run("tap Pause\n"), 2);
    EXPECT_NE(f.errors.str().find("no shown control named Pause"), std::string::npos) << f.errors.str();
}

TEST(ScriptRunner, SwipeTakesAnOptionalLength) {
    Fixture f;
    ASSERT_EQ(f.run("scene 1\nframes 1\nswipe left 50\nswipe up\n"), 0) << f.errors.str();
    EXPECT_FLOAT_EQ(f.probe->lastUp.y - f.probe->lastDown.y, 540.0f / 3) << "a third of the width by default";
    // The probe keeps only the latest press and release, and "swipe up" has replaced those of
    // "swipe left 50", so the explicit length is measured in a run of its own.
    Fixture g;
    ASSERT_EQ(g.run("scene 1\nframes 1\nswipe left 50\n"), 0) << g.errors.str();
    EXPECT_FLOAT_EQ(g.probe->lastUp.x - g.probe->lastDown.x, -50.0f);
}

// Two panels holding buttons of the same names, as the pause panel and the game-over box do.
void addTwinPanels(engine::World& w, int* restarts) {
    // The canvas comes from the scene, so the scene has to be loaded before this is called.
    auto* canvas = w.findByName("Canvas");
    for (const char* panel : {"PausePanel", "GameOverBox"}) {
        auto& p = w.createObject(panel, canvas);
        p.addComponent<engine::UiRect>().stretchToParent();
        auto& restart = w.createObject("isRestart", &p);
        restart.addComponent<engine::UiRect>().size = {100, 100};
        restart.getComponent<engine::UiRect>()->anchoredPosition = {0, -300};
        restart.addComponent<engine::Button>().clicked.add([restarts] { ++*restarts; });
        auto& same = w.createObject("Bar", &p); // even the path is shared
        same.addComponent<engine::UiRect>();
        w.createObject("Bar", &p).addComponent<engine::UiRect>();
    }
    w.findByName("PausePanel")->setActive(false);
}

TEST(ScriptRunner, ObjectsSharingANameAreKeptUnderTheirPaths) {
    Fixture f;
    int restarts = 0;
    ASSERT_EQ(f.run("scene 1\nframes 1\n"), 0);
    addTwinPanels(f.world, &restarts);
    ASSERT_EQ(f.run("frames 1\ndump\ntap isRestart\ntap Canvas/GameOverBox/isRestart\n"), 0) << f.errors.str();
    EXPECT_EQ(restarts, 2) << "a plain name taps the only shown one";
    auto ui = f.lastDump()["ui"];
    EXPECT_EQ(ui["Canvas/PausePanel/isRestart"], false);
    EXPECT_EQ(ui["Canvas/GameOverBox/isRestart"], true);
    EXPECT_EQ(ui["Canvas/GameOverBox/Bar"], true);
    // Siblings that share a whole path are told apart by a number, starting with #2 for the
    // second.
    EXPECT_EQ(ui["Canvas/GameOverBox/Bar#2"], true);
    EXPECT_FALSE(ui.contains("isRestart"));
    EXPECT_EQ(ui["isPause"], true) << "unique names stay as they are";

    // The panel is inactive here, hence the second argument to find it. Once it is shown, the
    // plain name fits two buttons and the tap is refused instead of picking one.
    f.world.findByName("PausePanel", true)->setActive(true);
    f.world.log().setStderr(false);
    EXPECT_EQ(f.run("frames 1\ntap isRestart\n"), 2);
    EXPECT_EQ(f.errors.str(),
              "lanerunner: script line 2: several shown controls are named isRestart: use the path the dump gives\n");
}

TEST(ScriptRunner, DumpGivesTheFillAndColourOfShownImagesAndLabels) {
    Fixture f;
    ASSERT_EQ(f.run("scene 1\nframes 1\n"), 0);
    auto* canvas = f.world.findByName("Canvas");
    auto& bar = f.world.createObject("timerBar", canvas);
    bar.addComponent<engine::UiRect>();
    auto& image = bar.addComponent<engine::Image>();
    image.drawMode = engine::Image::DrawMode::Filled;
    image.setFillAmount(0.25f);
    image.color = {1, 0.5f, 0, 1};
    image.tint = {1, 1, 1, 0.5f};
    // An inactive image is left out of "images" altogether, unlike "ui", which lists hidden
    // objects as false.
    auto& hidden = f.world.createObject("hiddenBar", canvas);
    hidden.addComponent<engine::UiRect>();
    hidden.addComponent<engine::Image>();
    hidden.setActive(false);
    f.world.findByName("coine")->getComponent<engine::TextLabel>()->color = {1, 0, 0, 0.25f};
    ASSERT_EQ(f.run("frames 1\ndump\n"), 0) << f.errors.str();

    auto state = f.lastDump();
    EXPECT_EQ(state["images"]["timerBar"]["fill"], 0.25);
    // Colour times tint, channel by channel: alpha is 1 * 0.5 = 0.5, and the other channels keep
    // their values because their tint is 1.
    EXPECT_EQ(state["images"]["timerBar"]["color"], nlohmann::json({1.0, 0.5, 0.0, 0.5})) << "as drawn, tint included";
    EXPECT_FALSE(state["images"].contains("hiddenBar"));
    EXPECT_EQ(state["labelColors"]["coine"], nlohmann::json({1.0, 0.0, 0.0, 0.25}));
    EXPECT_EQ(state["screen"], nlohmann::json({540, 960}));
}

TEST(ScriptRunner, ScreenshotsGoToThePictureTaker) {
    Fixture f;
    std::vector<std::string> taken;
    // The taker returns nothing on success, or an error text that the runner reports behind the
    // number of the script line.
    f.runner.setPictureTaker([&](const std::filesystem::path& p) -> std::optional<std::string> {
        taken.push_back(p.string());
        if (p.extension() != ".png") return "not a PNG name: " + p.string();
        return std::nullopt;
    });
    EXPECT_EQ(f.run("scene 1\nframes 1\nscreenshot shots/a b.png\nscreenshot c.bmp\n"), 2);
    EXPECT_EQ(taken, (std::vector<std::string>{"shots/a b.png", "c.bmp"}));
    EXPECT_EQ(f.errors.str(), "lanerunner: script line 4: not a PNG name: c.bmp\n");
}

TEST(ScriptRunner, ScriptsRunLineByLineUntilABadLine) {
    Fixture f;
    EXPECT_EQ(f.run("scene 1\nframes 2\ndump\njump\ndump\n"), 2);
    EXPECT_EQ(f.errors.str(), "lanerunner: script line 4: unknown command jump\n");
    // Parsing the whole output also shows that the second dump did not run, as two values in a row
    // would make the parser throw.
    EXPECT_EQ(nlohmann::json::parse(f.out.str())["frame"], 2) << "the lines before it ran";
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
        {"scene 1\nscreenshot a.png\n", "lanerunner: script line 2: this run draws no pictures\n"},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, since errors gather in one stream and the texts are
        // compared whole.
        Fixture f;
        f.world.log().setStderr(false);
        EXPECT_EQ(f.run(c.script), 2) << c.script;
        EXPECT_EQ(f.errors.str(), c.error);
    }
}

} // namespace
} // namespace lanerunner
