// The order in which the World calls components, routines and systems within frames.
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

using Calls = std::vector<std::string>;

// Writes to the same list as Recorder, so the list shows how system and component calls
// interleave.
struct RecordingSystem : System {
    explicit RecordingSystem(Calls& c) : calls(c) {}
    void onPhysicsStep(World&) override { calls.push_back("system.physics"); }
    void onInput(World&) override { calls.push_back("system.input"); }
    void onRender(World&) override { calls.push_back("system.render"); }
    Calls& calls;
};

// Records each callback by name. The list is held by reference and must outlive the component,
// which is why the tests declare it before the world.
struct Recorder : Component {
    explicit Recorder(Calls& c) : calls(c) {}
    void onCreate() override { calls.push_back("create"); }
    void onEnable() override { calls.push_back("enable"); }
    void onStart() override {
        calls.push_back("start");
        // A routine runs up to its first wait inside this call, so "routine.first" directly
        // follows "start". The second routine reaches its wait without recording anything.
        startRoutine(frames());
        startRoutine(endOfFrame());
        // A delay of 0 does not run the call on the spot. It comes later in the same frame, after
        // onFrame and before onAfterFrame.
        callAfter(0, [this] { calls.push_back("delayed"); });
    }
    void onPhysicsStep() override { calls.push_back("physics"); }
    void onFrame() override { calls.push_back("frame"); }
    void onAfterFrame() override { calls.push_back("after"); }
    void onDisable() override { calls.push_back("disable"); }
    void onDestroy() override { calls.push_back("destroy"); }

    Routine frames() {
        calls.push_back("routine.first");
        co_await NextFrame{};
        // Not reached in the test below, because the object is destroyed before the next frame
        // runs.
        calls.push_back("routine.next");
    }
    Routine endOfFrame() {
        co_await EndOfFrame{};
        calls.push_back("routine.end");
    }
    Calls& calls;
};

TEST(FrameOrder, OneFrameRunsEveryStepInTheDocumentedOrder) {
    Calls calls;
    // A frame of 0.02 s yields exactly one physics step, so each physics entry appears once.
    World world(std::make_unique<FixedStepClock>(0.02));
    world.addSystem<RecordingSystem>(calls);
    SceneObject& object = world.createObject("recorder");
    object.addComponent<Recorder>(calls);
    // onStart is missing here because it waits for the first frame.
    EXPECT_EQ(calls, (Calls{"create", "enable"}));

    calls.clear();
    world.runFrame();
    EXPECT_EQ(calls, (Calls{"start", "routine.first", "physics", "system.physics", "system.input", "frame", "delayed",
                            "after", "system.render", "routine.end"}));

    calls.clear();
    // Asked for between frames. The object is skipped from then on, but its disable and destroy
    // calls still wait until the coming frame has rendered.
    world.destroy(object);
    world.runFrame();
    EXPECT_EQ(calls, (Calls{"system.physics", "system.input", "system.render", "disable", "destroy"}))
        << "a destroyed object takes no more steps, and its routine waiting a frame ends with it";
}

TEST(FrameOrder, ASecondSystemOfATypeStopsTheProgramNamingIt) {
    Calls calls;
    World world;
    world.addSystem<RecordingSystem>(calls);
    EXPECT_DEATH(world.addSystem<RecordingSystem>(calls),
                 "lanerunner: a second .*RecordingSystem system was added to the world; each system is added once");
}

// Game code relies on this: the pickup collector on the runner sees the controller's move of the
// same step, because the controller was added to the runner first.
TEST(FrameOrder, ComponentsOfOneObjectRunInTheOrderTheyWereAdded) {
    // A name in front of each entry tells several components of the same type apart.
    struct Named : Component {
        Named(Calls& c, std::string n) : calls(c), name(std::move(n)) {}
        void onCreate() override { calls.push_back(name + ".create"); }
        void onStart() override { calls.push_back(name + ".start"); }
        void onPhysicsStep() override { calls.push_back(name + ".physics"); }
        void onFrame() override { calls.push_back(name + ".frame"); }
        void onAfterFrame() override { calls.push_back(name + ".after"); }
        void onDestroy() override { calls.push_back(name + ".destroy"); }
        Calls& calls;
        std::string name;
    };
    Calls calls;
    World world(std::make_unique<FixedStepClock>(0.02));
    SceneObject& runner = world.createObject("runner");
    world.batch([&] {
        // "b" goes in before "a", so sorting by name could not produce the expected order.
        runner.addComponent<Named>(calls, "b");
        runner.addComponent<Named>(calls, "a");
    });
    world.createObject("other").addComponent<Named>(calls, "other");
    runner.addComponent<Named>(calls, "late"); // added after another object's component
    world.runFrame();
    // Within a step, components run in the order they were added across the whole world: "late"
    // comes after "other" although it sits on the runner with "b" and "a".
    EXPECT_EQ(calls, (Calls{"b.create",      "a.create",     "other.create", "late.create", "b.start",
                            "a.start",       "other.start",  "late.start",   "b.physics",   "a.physics",
                            "other.physics", "late.physics", "b.frame",      "a.frame",     "other.frame",
                            "late.frame",    "b.after",      "a.after",      "other.after", "late.after"}));
    calls.clear();
    world.destroy(runner);
    world.runFrame();
    // Destruction goes object by object, so here "late" directly follows the runner's other two.
    EXPECT_EQ(calls, (Calls{"other.physics", "other.frame", "other.after", "b.destroy", "a.destroy", "late.destroy"}));
}

TEST(FrameOrder, PhysicsStepsAccumulateScaledTime) {
    struct Counter : Component {
        int steps = 0;
        void onPhysicsStep() override { ++steps; }
    };
    // (frame step, time scale, physics steps expected after 10 frames)
    struct Case {
        double frame;
        float scale;
        // Physics steps are 0.02 s of scaled time, and what is left over carries into the next
        // frame. Ten frames of 0.01 s make 0.1 s and 5 steps; without the carry they would make
        // none. Ten frames of 1/60 s make about 0.167 s, which is 8 steps with some time left.
        int steps;
    } cases[] = {{0.02, 1, 10}, {0.01, 1, 5}, {0.05, 1, 25}, {1.0 / 60, 1, 8}, {0.02, 0, 0}, {0.02, 0.5f, 5}};
    for (const Case& c : cases) {
        World world(std::make_unique<FixedStepClock>(c.frame));
        world.time().setTimeScale(c.scale);
        auto& counter = world.createObject("o").addComponent<Counter>();
        for (int i = 0; i < 10; ++i) world.runFrame();
        EXPECT_EQ(counter.steps, c.steps) << "frame " << c.frame << " scale " << c.scale;
    }
}

TEST(FrameOrder, ObjectsCreatedInsideAStepAreCreatedAtOnceAndStartNextFrame) {
    Calls calls;
    struct Spawner : Component {
        explicit Spawner(Calls& c) : calls(c) {}
        void onFrame() override {
            // onFrame runs every frame, so without this flag the second frame would create another
            // child.
            if (spawned) return;
            spawned = true;
            world().createObject("child").addComponent<Recorder>(calls);
            // Recorded after addComponent returns, so "create" and "enable" standing before it
            // shows that they ran inside that call.
            calls.push_back("spawned");
        }
        Calls& calls;
        bool spawned = false;
    };
    World world;
    world.createObject("spawner").addComponent<Spawner>(calls);
    world.runFrame();
    // Neither "start" nor "frame" is here: the child takes no part in the frame it was created in.
    EXPECT_EQ(calls, (Calls{"create", "enable", "spawned"}));
    calls.clear();
    world.runFrame();
    // An assertion rather than an expectation, because calls[0] is read next.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "start");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "frame"), calls.end());
}

TEST(FrameOrder, BatchDefersCreationUntilFieldsAreWired) {
    struct Wired : Component {
        SceneObject* target = nullptr;
        bool sawTarget = false;
        // Notes what was visible at creation; setting the target later cannot change the result.
        void onCreate() override { sawTarget = target != nullptr; }
    };
    World world;
    Wired* wired = nullptr;
    world.batch([&] {
        wired = &world.createObject("a").addComponent<Wired>();
        // Set after addComponent has returned. Without the batch onCreate would already have run
        // and seen null.
        wired->target = &world.createObject("b");
    });
    EXPECT_TRUE(wired->sawTarget);
}

TEST(FrameOrder, HiddenObjectsAreCreatedWhenFirstShownAndSkipSteps) {
    Calls calls;
    World world;
    SceneObject& parent = world.createObject("parent");
    SceneObject& child = world.createObject("child", &parent);
    // Hidden before the component is added, so adding it calls nothing, not even onCreate.
    parent.setActive(false);
    child.addComponent<Recorder>(calls);
    world.runFrame();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child.activeInHierarchy()) << "a hidden parent hides its children";

    parent.setActive(true);
    // Showing the parent makes these calls at once, without a frame.
    EXPECT_EQ(calls, (Calls{"create", "enable"}));
    calls.clear();
    parent.setActive(false);
    // Hiding again disables the component but does not destroy it.
    EXPECT_EQ(calls, (Calls{"disable"}));
}

TEST(FrameOrder, DisabledComponentSkipsStepsAlone) {
    struct Counter : Component {
        int frames = 0;
        void onFrame() override { ++frames; }
    };
    World world;
    SceneObject& object = world.createObject("o");
    auto& a = object.addComponent<Counter>();
    // A second component of the same type on the same object shows that disabling works on the
    // single component, not on its type or its object.
    auto& b = object.addComponent<Counter>();
    b.setEnabled(false);
    world.runFrame();
    world.runFrame();
    EXPECT_EQ(a.frames, 2);
    EXPECT_EQ(b.frames, 0);
}

} // namespace
} // namespace engine
