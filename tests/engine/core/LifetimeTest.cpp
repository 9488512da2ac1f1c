// Destruction, routines, delayed calls and time: what ends when, and what time scale 0 freezes.
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Counts into a variable of the test, which can still be read once the component is gone.
struct Counted : Component {
    int* destroyed;
    explicit Counted(int* d) : destroyed(d) {}
    void onDestroy() override { ++*destroyed; }
};

TEST(Destruction, HappensAtTheEndOfTheFrameOnceEvenWhenAskedTwice) {
    struct Destroyer : Component {
        SceneObject* victim = nullptr;
        bool victimStillThere = false;
        void onFrame() override {
            if (!victim) return;
            world().destroy(*victim);
            // The repeated request must not lead to a second onDestroy.
            world().destroy(*victim);
            // Has to be checked inside the frame, since the victim is gone once runFrame returns.
            // The name lookup already misses it while its components can still be reached.
            victimStillThere = world().findByName("victim") == nullptr && victim->getComponent<Counted>() != nullptr;
        }
    };
    int destroyed = 0;
    World world;
    SceneObject& victim = world.createObject("victim");
    victim.addComponent<Counted>(&destroyed);
    world.createObject("child", &victim).addComponent<Counted>(&destroyed);
    Ref<SceneObject> ref(victim);
    auto& destroyer = world.createObject("destroyer").addComponent<Destroyer>();
    // Can be set after creation without a batch, because the field is first read in onFrame.
    destroyer.victim = &victim;
    world.runFrame();
    EXPECT_TRUE(destroyer.victimStillThere) << "until the frame ends the object is gone from finds but still readable";
    EXPECT_EQ(destroyed, 2) << "the object and its child, each once";
    EXPECT_FALSE(ref);
    // Only the destroyer is left; the child went with its parent.
    EXPECT_EQ(world.objects().size(), 1u);
}

TEST(Destruction, InTheObjectsOwnCreationStep) {
    struct SelfDestroying : Component {
        int frames = 0;
        int* destroyed;
        explicit SelfDestroying(int* d) : destroyed(d) {}
        // The request comes while addComponent is still running. The reference it returns remains
        // valid because removal waits for the end of a frame.
        void onCreate() override { world().destroy(object()); }
        void onFrame() override { ++frames; }
        void onDestroy() override { ++*destroyed; }
    };
    int destroyed = 0;
    World world;
    auto& c = world.createObject("o").addComponent<SelfDestroying>(&destroyed);
    Ref<SelfDestroying> ref(c);
    world.runFrame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(world.objects().empty());
}

TEST(Destruction, AfterADelayOfScaledTime) {
    World world(std::make_unique<FixedStepClock>(0.1));
    SceneObject& object = world.createObject("o");
    Ref<SceneObject> ref(object);
    // Three frames of 0.1 s reach 0.3 s, short of the delay; the fourth passes it at 0.4 s.
    world.destroy(object, 0.35f);
    for (int i = 0; i < 3; ++i) world.runFrame();
    EXPECT_TRUE(ref);
    world.runFrame();
    EXPECT_FALSE(ref);
}

TEST(Destruction, OfASingleComponentLeavesTheObject) {
    int destroyed = 0;
    World world;
    SceneObject& object = world.createObject("o");
    auto& c = object.addComponent<Counted>(&destroyed);
    // Given a component instead of an object, destroy removes just that component, again at the
    // end of the frame.
    world.destroy(c);
    world.runFrame();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(object.getComponent<Counted>(), nullptr);
    EXPECT_EQ(world.objects().size(), 1u);
}

// The stage tells how far a routine got: 1 before the timed wait, 2 after it, 3 after the flag. A
// stage of 0 means that no routine passed a point that sets it.
struct Waiter : Component {
    int stage = 0;
    bool flag = false;
    Routine seconds(float s) {
        stage = 1;
        co_await WaitSeconds{s};
        stage = 2;
    }
    Routine until() {
        // The condition reads a member through this, so it must not be checked once the component
        // is gone.
        co_await WaitUntil{[this] { return flag; }};
        stage = 3;
    }
    // Reports to a variable that outlives the component.
    Routine reportUntil(bool& go, int& resumed) {
        co_await WaitUntil{[&go] { return go; }};
        ++resumed;
    }
};

TEST(Routines, FirstStepRunsAtStartAndSecondsWaitScaledTime) {
    World world(std::make_unique<FixedStepClock>(0.1));
    auto& waiter = world.createObject("o").addComponent<Waiter>();
    // Runs to the wait at once, hence stage 1 before any frame. Two frames give 0.2 s, short of
    // 0.25 s, and the third gives 0.3 s.
    waiter.startRoutine(waiter.seconds(0.25f));
    EXPECT_EQ(waiter.stage, 1);
    world.runFrame();
    world.runFrame();
    EXPECT_EQ(waiter.stage, 1);
    world.runFrame();
    EXPECT_EQ(waiter.stage, 2);
}

TEST(Routines, TimeScaleZeroFreezesSecondWaitsAndDelayedCalls) {
    World world(std::make_unique<FixedStepClock>(0.1));
    auto& waiter = world.createObject("o").addComponent<Waiter>();
    int calls = 0;
    waiter.startRoutine(waiter.seconds(0.15f));
    waiter.callAfter(0.15f, [&] { ++calls; });
    // Set after both waits have begun, so this checks that running waits freeze, not just new
    // ones.
    world.time().setTimeScale(0);
    for (int i = 0; i < 50; ++i) world.runFrame();
    EXPECT_EQ(waiter.stage, 1);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(world.time().frameTime(), 0.0f);
    // Fifty frames of 0.1 s add up to about 5 s of unscaled time; the lower bound leaves room for
    // rounding.
    EXPECT_GT(world.time().unscaledTime(), 4.9);
    world.time().setTimeScale(1);
    world.runFrame();
    // Two frames bring 0.2 s of scaled time, enough for the 0.15 s waits.
    world.runFrame();
    EXPECT_EQ(waiter.stage, 2);
    EXPECT_EQ(calls, 1);
}

TEST(Routines, EndWithTheirDestroyedOwnerOrWhenStopped) {
    World world;
    SceneObject& object = world.createObject("o");
    auto& waiter = object.addComponent<Waiter>();
    bool go = false;
    // Kept in the test rather than in the component, which no longer exists when the result is
    // checked.
    int resumed = 0;
    waiter.startRoutine(waiter.reportUntil(go, resumed));
    auto& other = world.createObject("p").addComponent<Waiter>();
    other.startRoutine(other.until());
    world.runFrame();
    world.destroy(object);
    // The condition turns true only after destruction was asked for, so the next frame would
    // resume the routine if its owner still counted.
    go = true;
    world.runFrame();
    world.runFrame();
    EXPECT_EQ(resumed, 0) << "a routine of a destroyed owner never resumes";

    // Stopped before the flag is set; otherwise the next frame could move the stage to 3.
    other.stopAllRoutines();
    other.flag = true;
    world.runFrame();
    EXPECT_EQ(other.stage, 0);
}

TEST(Routines, ByNameAndDelayedCallsByName) {
    struct Named : Component {
        int left = 0;
        int invoked = 0;
        void onCreate() override {
            // Links a name to a function. Starting or invoking a name that was not registered
            // stops the program, as the end of the test checks.
            registerRoutine("Left", [this] { return Left(); });
            registerOperation("Ping", [this] { ++invoked; });
        }
        Routine Left() {
            ++left;
            // Makes this a routine although it waits for nothing, so it is over as soon as it
            // starts.
            co_return;
        }
    };
    World world(std::make_unique<FixedStepClock>(0.1));
    auto& named = world.createObject("runner").addComponent<Named>();
    // 0 stands for no running routine, because this one had already finished when the call
    // returned.
    EXPECT_EQ(named.startRoutine("Left"), 0u) << "it ended in its first step";
    EXPECT_EQ(named.left, 1);
    // Due after 0.15 s: not yet at 0.1 s after one frame, but at 0.2 s after two.
    named.invoke("Ping", 0.15f);
    world.runFrame();
    EXPECT_EQ(named.invoked, 0);
    world.runFrame();
    EXPECT_EQ(named.invoked, 1);
    EXPECT_DEATH(named.startRoutine("Right"), R"(not wired: Named needs a routine named "Right" \(object "runner"\))");
    EXPECT_DEATH(named.invoke("Pong", 1), R"(not wired: Named needs an operation named "Pong" \(object "runner"\))");
}

TEST(Routines, HidingTheObjectStopsThem) {
    World world;
    SceneObject& object = world.createObject("o");
    auto& waiter = object.addComponent<Waiter>();
    waiter.startRoutine(waiter.until());
    object.setActive(false);
    // Shown again before any frame runs. The routine was dropped at the moment of hiding, and
    // showing the object does not bring it back.
    object.setActive(true);
    waiter.flag = true;
    world.runFrame();
    world.runFrame();
    EXPECT_EQ(waiter.stage, 0);
}

TEST(Time, FrameTimeSmoothingAndFrameCount) {
    World world(std::make_unique<FixedStepClock>(0.5)); // longer than the cap
    world.runFrame();
    // A single slow frame counts as no more than the cap, however long the clock says it took.
    EXPECT_FLOAT_EQ(world.time().frameTime(), static_cast<float>(Time::kMaxFrameSeconds));
    // Swapping the clock keeps the world's time, so the frame count goes on from 1 to 101.
    world.setClock(std::make_unique<FixedStepClock>(0.01));
    for (int i = 0; i < 100; ++i) world.runFrame();
    EXPECT_EQ(world.time().frameCount(), 101u);
    // The first frame was far longer than the rest. The hundred short ones must have nearly erased
    // it from the smoothed value.
    EXPECT_NEAR(world.time().smoothedFrameTime(), 0.01f, 0.001f);
}

} // namespace
} // namespace engine
