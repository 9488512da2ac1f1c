// The magnet pulling coins to the runner, and the volume ahead of the runner that hides the items
// of paid missions, in a headless run.
#include "game/pickups/Magnet.h"
#include "engine/anim/Animation.h"
#include "tests/game/pickups/PickupRun.h"

namespace game {
namespace {

using testing::PickupRun;

// A coin in the next lane, a few units ahead: inside the magnet's reach, off the runner's way.
engine::Ref<engine::SceneObject> sideCoin(PickupRun& t) { return t.place("Coin", 5, 2); }

TEST(Magnet, CoinsStayWhereTheyAreWhileTheMagnetIsOffOrTheGameIsPaused) {
    PickupRun t;
    auto coin = sideCoin(t);
    const glm::vec3 at = coin->transform().position();
    t.frames(10);
    EXPECT_EQ(coin->transform().position(), at) << "magnet off";

    Controller::iMagnet = true;
    GameControll::pause = true; // paused without stopping time: the magnet checks the flag itself
    t.frames(10);
    EXPECT_EQ(coin->transform().position(), at) << "paused";
    EXPECT_EQ(coin->transform().localScale(), glm::vec3(1));
}

TEST(Magnet, APulledCoinComesInShrinkingNeverGrowingBackAndIsCollected) {
    PickupRun t;
    auto coin = sideCoin(t);
    Controller::iMagnet = true;
    Controller::magnetTime = 100;
    float scale = 1;
    bool pulled = false;
    for (int i = 0; i < 120 && coin; ++i) {
        t.frames(1);
        if (!coin) break;
        const float now = coin->transform().localScale().x;
        EXPECT_LE(now, scale) << "frame " << i;
        EXPECT_GE(now, 0.1f);
        pulled = pulled || now < 1;
        scale = now;
    }
    EXPECT_TRUE(pulled);
    EXPECT_FALSE(coin) << "taken by the pickup collector";
    EXPECT_EQ(GameControll::coin, 1);
    EXPECT_FALSE(t.controller().object().findChild("Magnet")->getComponent<Magnet>()->isLoop)
        << "a gone target ends the pull";
}

TEST(CoinRotation, AnItemOfAPaidMissionVanishesAheadOthersStay) {
    struct Case {
        int ce; // -1: missing
        bool stays;
    } cases[] = {{1, false}, {0, true}, {-1, true}, {2, true}};
    for (const Case& c : cases) {
        PickupRun t;
        if (c.ce >= 0) ProtectedPrefs::SetInt("ce", c.ce);
        auto cake = t.place("Cake", 70);
        auto bag = t.place("GoldPack", 70, 2);
        t.seconds(2);
        ASSERT_TRUE(cake);
        EXPECT_EQ(cake->activeSelf(), c.stays) << "ce " << c.ce;
        EXPECT_TRUE(bag->activeSelf()) << "the gold bag has no mission";
    }
}

TEST(CoinRotation, ACoinStartsSpinningEachTimeItEntersAhead) {
    PickupRun t;
    auto coin = t.place("Coin", 66, 2);
    auto* spin = coin->getComponent<engine::Animation>();
    t.frames(2);
    EXPECT_FALSE(spin->isPlaying()) << "still beyond the volume";
    t.seconds(0.6f);
    EXPECT_TRUE(spin->isPlaying("Spin"));
    const float turned = coin->findChild("Model")->transform().localEulerAngles().y;
    t.frames(5);
    EXPECT_NE(coin->findChild("Model")->transform().localEulerAngles().y, turned);

    spin->stop();
    coin->transform().setPosition(t.runner().position() + glm::vec3(2, -0.25f, 80)); // out, ahead again
    t.seconds(0.2f);
    EXPECT_FALSE(spin->isPlaying());
    t.seconds(2.5f);
    EXPECT_TRUE(spin->isPlaying()) << "entering again starts it again";
}

} // namespace
} // namespace game
