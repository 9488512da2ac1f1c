// Trigger events: enter / stay / exit per physics step, to both objects, for the character too, and
// what callbacks that hide or destroy objects do to the rest of the step.
#include "PhysicsScene.h"
#include "engine/physics/CharacterMover.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

using namespace engine::testing;
using Log = std::vector<std::string>;

// Writes "<own object>:<event>:<other object>" for every event it gets.
struct Recorder : Component {
    Log* log;
    explicit Recorder(Log* l) : log(l) {}
    void note(const char* what, Collider& other) {
        log->push_back(object().name() + ":" + what + ":" + other.object().name());
    }
    void onTriggerEnter(Collider& other) override { note("enter", other); }
    void onTriggerStay(Collider& other) override { note("stay", other); }
    void onTriggerExit(Collider& other) override { note("exit", other); }
};

// One physics step per frame.
struct TriggerScene {
    World world{std::make_unique<FixedStepClock>(Time::kFixedStep)};
    Log log;
    Log step() {
        log.clear();
        world.runFrame();
        return log;
    }
};

TEST(TriggerEvents, EnterOnceStayWhileItLastsExitWhenItEndsToBothObjects) {
    TriggerScene s;
    auto& coin = addSphere(s.world, "coin", {0, 0, 0}, 0.5f, true);
    coin.object().addComponent<Recorder>(&s.log);
    auto& box = addBox(s.world, "box", {0, 0, 5}, {1, 1, 1});
    box.object().addComponent<Recorder>(&s.log);
    EXPECT_EQ(s.step(), Log{});
    box.transform().setPosition({0, 0, 0.9f}); // its face at 0.4, inside the sphere
    EXPECT_EQ(s.step(), (Log{"coin:enter:box", "box:enter:coin"}));
    EXPECT_EQ(s.step(), (Log{"coin:stay:box", "box:stay:coin"}));
    box.transform().setPosition({0, 0, 0.95f}); // moved but still inside
    EXPECT_EQ(s.step(), (Log{"coin:stay:box", "box:stay:coin"}));
    box.transform().setPosition({0, 0, 1.01f}); // face at 0.51: apart
    EXPECT_EQ(s.step(), (Log{"coin:exit:box", "box:exit:coin"}));
    EXPECT_EQ(s.step(), Log{});
    box.transform().setPosition({0, 0, 1.0f}); // touching counts
    EXPECT_EQ(s.step(), (Log{"coin:enter:box", "box:enter:coin"}));
}

TEST(TriggerEvents, SolidsAloneGetNoneNorDoCollidersOfOneObject) {
    TriggerScene s;
    auto& a = addBox(s.world, "a", {0, 0, 0}, {1, 1, 1});
    a.object().addComponent<Recorder>(&s.log);
    a.object().addComponent<SphereCollider>().setTrigger(true); // a second collider on the same object
    addBox(s.world, "b", {0, 0, 0.5f}, {1, 1, 1}).object().addComponent<Recorder>(&s.log);
    // b overlaps a's trigger sphere only: a's own box and sphere do not meet each other
    EXPECT_EQ(s.step(), (Log{"a:enter:b", "b:enter:a"}));
}

TEST(TriggerEvents, TriggersMeetTriggersAndAppearingOverlapsBeginWithEnter) {
    TriggerScene s;
    addSphere(s.world, "magnet", {0, 0, 0}, 3, true).object().addComponent<Recorder>(&s.log);
    s.step();
    addSphere(s.world, "coin", {0, 0, 2}, 0.5f, true); // created inside, nothing moves
    EXPECT_EQ(s.step(), Log{"magnet:enter:coin"});
    EXPECT_EQ(s.step(), Log{"magnet:stay:coin"});
}

TEST(TriggerEvents, TheCharacterCollectsSeveralCoinsInOneStepOneAfterAnother) {
    // The pickup collector's way: destroy the touched coin in the enter event.
    struct Collector : Component {
        Log* log;
        explicit Collector(Log* l) : log(l) {}
        void onTriggerEnter(Collider& other) override {
            log->push_back("collect:" + other.object().name());
            world().destroy(other.object());
        }
        void onTriggerStay(Collider& other) override { log->push_back("stay:" + other.object().name()); }
    };
    TriggerScene s;
    addBox(s.world, "floor", {0, -0.5f, -95000}, {6, 1, 40});
    SceneObject& player = s.world.createObject("player");
    player.transform().setPosition({0, 1, -95000});
    auto& mover = player.addComponent<CharacterMover>();
    player.addComponent<Collector>(&s.log);
    std::vector<Ref<SceneObject>> coins;
    for (int i = 0; i < 3; ++i) {
        auto& coin = addSphere(s.world, "coin" + std::to_string(i), {0, 1, -95000 + 2.0f + 0.6f * i}, 0.3f, true);
        coin.object().addComponent<Recorder>(&s.log);
        coins.emplace_back(coin.object());
    }
    addSphere(s.world, "farCoin", {0, 1, -95000 + 20.0f}, 0.3f, true);
    mover.move({0, 0, 0.5f});
    EXPECT_EQ(s.step(), Log{});
    mover.move({0, -0.1f, 2.1f}); // now at 2.6, overlapping all three
    const Log expected{"coin0:enter:player", "collect:coin0",      "coin1:enter:player",
                       "collect:coin1",      "coin2:enter:player", "collect:coin2"};
    EXPECT_EQ(s.step(), expected) << "the character's capsule is the collider both sides see";
    for (auto& coin : coins) EXPECT_FALSE(coin) << "destroyed at the end of the frame";
    EXPECT_EQ(s.step(), Log{}) << "no stay or exit for destroyed coins";
}

TEST(TriggerEvents, TheCharacterMeetsCoinsItPassedBetweenTwoSteps) {
    // Two frames' moves at 60 units per second before one step: the coins it ran through are
    // reported, the one it never reached is not, and none of them afterwards stays.
    TriggerScene s;
    SceneObject& player = s.world.createObject("player");
    player.transform().setPosition({0, 1, -95000});
    auto& mover = player.addComponent<CharacterMover>();
    mover.setRadius(0.15f);
    mover.setHeight(1.5f);
    for (float z : {0.6f, 1.5f, 2.4f})
        addSphere(s.world, "coin" + std::to_string(z).substr(0, 3), {0, 1, -95000 + z}, 0.2f, true);
    addSphere(s.world, "ahead", {0, 1, -95000 + 3.0f}, 0.2f, true);
    player.addComponent<Recorder>(&s.log);
    EXPECT_EQ(s.step(), Log{});
    mover.move({0, 0, 1});
    mover.move({0, 0, 1});
    mover.move({0, 0, 0.5f});
    EXPECT_EQ(s.step(), (Log{"player:enter:coin0.6", "player:enter:coin1.5", "player:enter:coin2.4"}));
    mover.move({0, 0, 0}); // standing still at 2.5: only the coin at 2.4 still touches
    EXPECT_EQ(s.step(), (Log{"player:exit:coin0.6", "player:exit:coin1.5", "player:stay:coin2.4"}));
}

TEST(TriggerEvents, AnObjectDestroyedOrHiddenInACallbackGetsNothingMoreThatStep) {
    // The trigger destroys or hides the other object in its enter: the other's components are told
    // nothing, and no later events of the step go to or about it.
    struct Remover : Component {
        bool hide;
        bool done = false;
        explicit Remover(bool h) : hide(h) {}
        void onTriggerEnter(Collider& other) override {
            if (done || other.object().name() != "victim") return;
            done = true;
            if (hide) {
                other.object().setActive(false);
            } else {
                world().destroy(other.object());
            }
        }
    };
    for (bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "hide" : "destroy");
        TriggerScene s;
        auto& trap = addBox(s.world, "trap", {0, 0, 0}, {2, 2, 2}, true);
        trap.object().addComponent<Remover>(hide);
        auto& watcher = addSphere(s.world, "watcher", {0, 0, 0}, 3, true);
        watcher.object().addComponent<Recorder>(&s.log);
        auto& victim = addSphere(s.world, "victim", {0, 0, 0}, 0.5f);
        victim.object().addComponent<Recorder>(&s.log);
        EXPECT_EQ(s.step(), (Log{"watcher:enter:trap"})) << "victim heard nothing, watcher nothing about it";
        if (hide) {
            victim.object().setActive(true); // still inside: the overlap begins afresh
            EXPECT_EQ(s.step(),
                      (Log{"watcher:stay:trap", "victim:enter:trap", "watcher:enter:victim", "victim:enter:watcher"}));
        }
    }
}

TEST(TriggerEvents, AVolumeOnAChildFollowsItsMovingParent) {
    // A magnet-like volume hangs under the runner; only the runner's transform changes.
    TriggerScene s;
    SceneObject& runner = s.world.createObject("runner");
    SceneObject& magnet = s.world.createObject("magnet", &runner);
    magnet.transform().setLocalPosition({0, 0, 2});
    auto& volume = magnet.addComponent<SphereCollider>();
    volume.setRadius(1);
    volume.setTrigger(true);
    magnet.addComponent<Recorder>(&s.log);
    addSphere(s.world, "coin", {0, 0, 10}, 0.3f, true);
    EXPECT_EQ(s.step(), Log{});
    runner.transform().setPosition({0, 0, 7}); // the volume now at 9, reaching 10
    EXPECT_EQ(s.step(), Log{"magnet:enter:coin"});
    runner.transform().setPosition({0, 0, 12}); // at 14
    EXPECT_EQ(s.step(), Log{"magnet:exit:coin"});
}

TEST(TriggerEvents, DisabledComponentsAndDisabledCollidersTakeNoPart) {
    TriggerScene s;
    auto& zone = addBox(s.world, "zone", {0, 0, 0}, {2, 2, 2}, true);
    auto& quiet = zone.object().addComponent<Recorder>(&s.log);
    quiet.setEnabled(false);
    auto& other = addSphere(s.world, "other", {0, 0, 0}, 0.5f);
    other.object().addComponent<Recorder>(&s.log);
    EXPECT_EQ(s.step(), Log{"other:enter:zone"});
    other.setEnabled(false);
    EXPECT_EQ(s.step(), Log{}) << "the overlap ends silently";
    other.setEnabled(true);
    EXPECT_EQ(s.step(), Log{"other:enter:zone"});
}

} // namespace
} // namespace engine
