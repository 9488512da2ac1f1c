// Scenes, templates and finding objects.
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

// Marker and Other carry no data: they exist so that lookups by component type have two types to
// tell apart.
struct Marker : Component {};
struct Other : Component {};

// Registers two scenes, "menu" with build index 0 and "main" with 1, and returns the same world so
// that a load can be chained to the call. Nothing is built until a load is carried out.
World& withScenes(World& world) {
    world.registerScene("menu", 0, [](World& w) { w.createObject("menu object").setTag("Menu"); });
    world.registerScene("main", 1, [](World& w) {
        w.createObject("runner").setTag("Player");
        // Two coins share a name and a tag, so a search for all of them has to return both.
        w.createObject("coin").setTag("Coin");
        w.createObject("coin").setTag("Coin");
    });
    return world;
}

TEST(Scenes, LoadTakesEffectAtTheEndOfTheFrameAndKeepsKeptObjects) {
    // Asks for scene 1 from inside a frame, then clears its flag so that later frames do not ask
    // again.
    struct Loader : Component {
        bool load = false;
        void onFrame() override {
            if (load) world().loadScene(1);
            load = false;
        }
    };
    World world;
    withScenes(world).loadScene("menu");
    EXPECT_EQ(world.sceneName(), "") << "a load is never immediate";
    world.runFrame();
    EXPECT_EQ(world.sceneName(), "menu") << "asked between frames: switched as the next frame starts";
    SceneObject& kept = world.createObject("music");
    kept.addComponent<Loader>();
    world.createObject("kept child", &kept);
    // Only the parent is named here; its child must survive the switch along with it.
    world.keepAcrossLoads(kept);
    kept.getComponent<Loader>()->load = true;

    // Records which scene's objects can be found during the frame in which the load is asked for.
    struct Probe : Component {
        std::string sceneSeen;
        void onFrame() override { sceneSeen = world().findWithTag("Menu") ? "menu" : "other"; }
    };
    // The reference is read after the switch, which works because the component sits on the kept
    // object.
    auto& probe = kept.addComponent<Probe>();
    world.runFrame();
    EXPECT_EQ(probe.sceneSeen, "menu") << "the old scene lasts the whole frame";
    EXPECT_EQ(world.sceneName(), "main");
    EXPECT_EQ(world.sceneBuildIndex(), 1);
    EXPECT_EQ(world.findWithTag("Menu"), nullptr);
    EXPECT_NE(world.findByName("music"), nullptr);
    EXPECT_NE(world.findByName("kept child"), nullptr);
    EXPECT_EQ(world.findAllWithTag("Coin").size(), 2u);
    EXPECT_EQ(world.findAllWithTag("coin").size(), 0u) << "tags are case-sensitive";
}

TEST(Scenes, AsyncLoadReportsProgressAndSwitchesWhenDone) {
    World world;
    withScenes(world).loadScene(0);
    world.runFrame();
    // The returned handle is polled between frames for progress and completion.
    auto load = world.loadSceneAsync("main");
    ASSERT_TRUE(load);
    float last = load->progress();
    int frames = 0;
    // The bound of 100 frames turns a load that never finishes into a failed check instead of an
    // endless loop.
    while (!load->done() && frames < 100) {
        // Checked before each frame while the load is pending: the old scene stays current until
        // the handle says done.
        EXPECT_EQ(world.sceneName(), "menu");
        world.runFrame();
        ++frames;
        EXPECT_GE(load->progress(), last);
        last = load->progress();
    }
    EXPECT_TRUE(load->done());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(world.sceneName(), "main");
    EXPECT_GT(frames, 1) << "the load spreads over frames so a loading bar can move";
}

// A scene of steps loaded asynchronously: one step an end-of-frame point, each built apart from the
// live scene (which neither sees its objects nor is seen by it), creation held back until the switch
// and then run in the order built, as a plain load of the same scene does.
TEST(Scenes, AnAsyncLoadBuildsAStepAFrameApartFromTheLiveScene) {
    // Appends its object's name when its creation step runs. The pointer is filled in after
    // addComponent returns, so this relies on creation being held back until the builder is
    // finished; run any earlier, the step would use a null pointer.
    struct Created : Component {
        std::vector<std::string>* order = nullptr;
        void onCreate() override { order->push_back(object().name()); }
    };
    std::vector<std::string> created;
    std::vector<std::string> seenByStep;
    World world;
    world.registerScene("menu", 0, [](World& w) { w.createObject("menu object").setTag("Menu"); });
    std::vector<World::SceneBuilder> steps;
    for (const char* name : {"track", "runner", "camera", "screens", "bending", "sound", "run", "last"}) {
        // The name is copied into the step because the steps run after the loop is over; the two
        // result lists are captured by reference and are declared before the world, so they
        // outlive it.
        steps.push_back([&, name = std::string(name)](World& w) {
            // Looks for an object of the live scene from inside a step; "-" means it was not
            // found.
            seenByStep.push_back(w.findWithTag("Menu") ? "menu" : "-");
            w.createObject(name).addComponent<Created>().order = &created;
            // The parent is looked up by name, so a step must be able to find what it has just
            // built in the staged scene.
            w.createObject(name + " child", w.findByName(name)).addComponent<Created>().order = &created;
        });
    }
    world.registerScene("main", 1, steps);
    world.loadScene("menu");
    world.runFrame();

    auto load = world.loadSceneAsync("main");
    // The list starts with the progress before any frame, so eight steps end with nine values.
    std::vector<float> progress{load->progress()};
    while (!load->done() && progress.size() < 100) {
        world.runFrame();
        if (!load->done()) {
            EXPECT_NE(world.findWithTag("Menu"), nullptr) << "the menu lives until the switch";
            // The second argument includes hidden objects, so the staged ones must be out of reach
            // and not just inactive.
            EXPECT_EQ(world.findByName("track", true), nullptr) << "the live scene does not see the staged one";
        }
        progress.push_back(load->progress());
    }
    EXPECT_EQ(world.sceneName(), "main");
    EXPECT_EQ(progress.size(), steps.size() + 1) << "one step an end-of-frame point";
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    // Has to be checked before the plain load below, which runs the same steps and adds to this
    // list.
    EXPECT_EQ(seenByStep, std::vector<std::string>(steps.size(), "-")) << "a step does not see the live scene";
    EXPECT_EQ(world.findWithTag("Menu"), nullptr);

    std::vector<std::string> plain;
    // After the swap, plain holds the order of the asynchronous load and created is empty, ready
    // to record the plain load.
    std::swap(plain, created);
    world.loadScene("main");
    world.runFrame();
    EXPECT_EQ(plain, created) << "creation runs in the order built, as in a plain load";
    // Each step builds an object and a child, so eight steps give 16 creation steps.
    EXPECT_EQ(plain.size(), 2 * steps.size());

    created.clear();
    {
        World halfway; // closed while loading: the half-built scene goes without being created
        halfway.registerScene("main", 1, steps);
        auto pending = halfway.loadSceneAsync("main");
        // Two frames are too few for eight steps, so the world is destroyed in the middle of the
        // load.
        halfway.runFrame();
        halfway.runFrame();
        EXPECT_FALSE(pending->done());
    }
    EXPECT_TRUE(created.empty());
}

TEST(Scenes, UnknownNamesAreLoggedAndChangeNothing) {
    World world;
    // Attached before the failing calls so that the errors are collected in the order they are
    // caused.
    LogCapture capture(world.log());
    withScenes(world).loadScene("menu");
    world.runFrame();
    EXPECT_FALSE(world.loadScene("shop"));
    // An unknown build index is refused like an unknown name, but the message gives the number.
    EXPECT_FALSE(world.loadScene(7));
    EXPECT_EQ(world.loadSceneAsync("shop"), nullptr);
    EXPECT_EQ(capture.errors, (std::vector<std::string>{"no scene named \"shop\"", "no scene with build index 7",
                                                        "no scene named \"shop\""}));
    EXPECT_EQ(world.sceneName(), "menu");
}

// Scene names come from outside (scripts); template names only from code.
TEST(Scenes, AnUnknownTemplateStopsTheProgramNamingIt) {
    World world;
    // The statement runs in a child process, so this one carries on after the death. The message
    // is matched as a regular expression: brackets and dot are escaped, and the source line may be
    // any number.
    EXPECT_DEATH(world.instantiate("Coin"),
                 "lanerunner: no template named \"Coin\" \\(engine/core/World\\.cpp:[0-9]+\\)");
}

// A creation step or a builder that loads a scene while another is being built: the scene being
// built stays whole (every creation step runs, nothing is freed under the builder) and the switch
// waits for the end of the frame.
TEST(Scenes, LoadsAskedWhileBuildingWaitForTheEndOfTheFrame) {
    // Records its object's name as it is created and then, unless scene is empty, asks for that
    // scene to be loaded.
    struct LoadsOnCreate : Component {
        std::vector<std::string>* created = nullptr;
        std::string scene;
        void onCreate() override {
            created->push_back(object().name());
            if (!scene.empty()) world().loadScene(scene);
        }
    };
    std::vector<std::string> created;
    // Builds one object with the component and sets its fields afterwards, so it may be used only
    // where creation steps are held back: in a scene builder or in a batch.
    auto object = [&created](World& w, std::string name, std::string scene = {}) {
        auto& c = w.createObject(std::move(name)).addComponent<LoadsOnCreate>();
        c.created = &created;
        c.scene = std::move(scene);
    };
    World world;
    world.registerScene("start", 0, [&](World& w) {
        object(w, "starter", "menu");
        object(w, "after starter");
    });
    world.registerScene("menu", 1, [&](World& w) {
        object(w, "menu object");
        // Asked in the middle of the builder: the object on the next line must still be built into
        // "menu".
        w.loadScene("main");
        object(w, "after the builder's load");
    });
    world.registerScene("main", 2, [&](World& w) { object(w, "runner"); });

    // Between frames, in a batch, as a start-up scene would.
    world.batch([&] {
        object(world, "loader", "start");
        object(world, "after loader");
    });
    // The first object has asked for "start", yet the second is still created and no scene has
    // been switched.
    EXPECT_EQ(created, (std::vector<std::string>{"loader", "after loader"}));
    EXPECT_EQ(world.sceneName(), "");

    created.clear();
    world.runFrame(); // "start" as the frame starts; its creation step asks for "menu" at the frame's end
    EXPECT_EQ(created,
              (std::vector<std::string>{"starter", "after starter", "menu object", "after the builder's load"}));
    EXPECT_EQ(world.sceneName(), "menu");
    EXPECT_NE(world.findByName("after the builder's load"), nullptr);
    // The load of "main" asked for by the menu's builder is carried out in this second frame, not
    // in the one that built the menu.
    world.runFrame();
    EXPECT_EQ(world.sceneName(), "main");
    EXPECT_NE(world.findByName("runner"), nullptr);
    EXPECT_EQ(world.findByName("menu object"), nullptr);
}

TEST(Templates, CopyAtPositionUnderParentWithCreationStepsRunAtOnce) {
    // Notes in its creation step whether the builder had already set icon, which shows that
    // creation waits for the whole template to be built.
    struct Pickup : Component {
        SceneObject* icon = nullptr;
        bool created = false;
        bool iconWired = false;
        void onCreate() override {
            created = true;
            iconWired = icon != nullptr;
        }
    };
    World world;
    // A template is a function that fills in a given root; children are made through the root's
    // own world and hung under it.
    world.defineTemplate("Coin", [](SceneObject& root) {
        root.setTag("Coin");
        SceneObject& icon = root.world().createObject("Icon", &root);
        icon.transform().setLocalPosition({0, 1, 0});
        root.addComponent<Pickup>().icon = &icon;
    });
    SceneObject& track = world.createObject("track");
    track.transform().setPosition({0, 0, -95000});
    // The position is given in world space: under a track at z = -95000, a coin at z = -94990 has
    // a local z of 10.
    SceneObject* coin = world.instantiate("Coin", {2, 0.5f, -94990}, Transform::fromEuler({0, 90, 0}), &track);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->parent(), &track);
    EXPECT_EQ(coin->tag(), "Coin");
    auto* pickup = coin->getComponent<Pickup>();
    ASSERT_NE(pickup, nullptr);
    // No frame has run since instantiate, so the creation step must have happened inside that
    // call.
    EXPECT_TRUE(pickup->created);
    EXPECT_TRUE(pickup->iconWired);
    EXPECT_NEAR(coin->transform().localPosition().z, 10.0f, 1e-3f);
    // The icon sits 1 above the coin. A turn about y leaves that offset alone, so its world height
    // is 0.5 + 1 = 1.5.
    glm::vec3 icon = coin->findChild("Icon")->transform().position();
    EXPECT_NEAR(icon.x, 2.0f, 1e-3f);
    EXPECT_NEAR(icon.y, 1.5f, 1e-3f);
}

TEST(Finding, ComponentsInTheSceneAndInChildrenHonourHiding) {
    World world;
    SceneObject& root = world.createObject("root");
    root.addComponent<Marker>();
    SceneObject& hidden = world.createObject("hidden", &root);
    hidden.addComponent<Marker>();
    hidden.setActive(false);
    world.createObject("shown", &root).addComponent<Other>();
    // The search includes the root itself: its own marker is the one counted, and the hidden
    // child's is added when hidden objects are asked for.
    EXPECT_EQ(root.getComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root.getComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_NE(root.getComponentInChildren<Other>(), nullptr);
    EXPECT_EQ(world.findComponents<Marker>().size(), 1u);
    EXPECT_EQ(world.findComponents<Marker>(true).size(), 2u);
    EXPECT_EQ(world.findComponent<Other>(), root.getComponentInChildren<Other>());
    EXPECT_EQ(world.findByName("hidden"), nullptr);
    EXPECT_EQ(world.findByName("hidden", true), &hidden);
}

TEST(Finding, ComponentsFoundFollowAdditionsAndDestructionBetweenLookups) {
    World world;
    SceneObject& first = world.createObject("first");
    first.addComponent<Marker>();
    // Looking up before anything changes matters: if the world remembers this result, the
    // additions below must still be found.
    ASSERT_EQ(world.findComponents<Marker>().size(), 1u);
    EXPECT_EQ(world.findComponent<Other>(), nullptr);

    SceneObject& second = world.createObject("second");
    Marker& added = second.addComponent<Marker>();
    Other& other = second.addComponent<Other>();
    // The result is compared as an ordered list, so components must come in the order they were
    // added.
    EXPECT_EQ(world.findComponents<Marker>(), (std::vector<Marker*>{first.getComponent<Marker>(), &added}));
    EXPECT_EQ(world.findComponent<Other>(), &other);

    world.destroy(first);
    // The object is destroyed between frames, and one frame is run before the lookup that must no
    // longer find it.
    world.runFrame();
    EXPECT_EQ(world.findComponents<Marker>(), std::vector<Marker*>{&added});
    world.createObject("third").addComponent<Marker>();
    EXPECT_EQ(world.findComponents<Marker>().size(), 2u) << "found after the dead were dropped";
}

} // namespace
} // namespace engine
