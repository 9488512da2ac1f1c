// The pickup collector on the runner, in a headless run: what each tag does, double coins, the
// completion check of the missions, lives and the gold bag.
#include "engine/render/Material.h"
#include "game/pickups/MissionTable.h"
#include "tests/game/pickups/PickupRun.h"

#include <set>

namespace game {
namespace {

using testing::PickupRun;

struct Outcome {
    std::string tag;
    int coins;              // added to the run's coins
    std::string storedKey;  // counter that grows by one, if any
    std::string sound;      // played once, if any
    bool* flag = nullptr;   // power-up flag that is set, if any
    std::string entry = ""; // HUD entry made, if any
};

// The rows for power-ups, coins, lives and the bag are written by hand; those for the items come
// from the mission table, so an item added there is tested without a change here. Missions with no
// counter key have nothing to count and are left out.
std::vector<Outcome> outcomes() {
    std::vector<Outcome> rows = {
        {"Coin", 1, "", "Coin"},
        {"Magnet", 0, "", "Power", &Controller::iMagnet, "mPanel"},
        {"Fly", 0, "", "Power", &Controller::iFly, "kPanel"},
        {"Plane", 0, "", "Power", &Controller::iPlane},
        {"Bots", 0, "", "Power", &Controller::doubleJump, "bPanel"},
        {"Star", 0, "", "Power", &itemAbsorb::doubleCoin, "sPanel"},
        {"Potato", 0, "Potatos", "Life"},
        {"GoldPack", 150, "", "Push"},
    };
    for (const Mission& m : MissionTable::all()) {
        if (!m.counterKey.empty()) rows.push_back({std::string(m.itemTag), 0, std::string(m.counterKey), "Item"});
    }
    return rows;
}

TEST(itemAbsorb, EachTagHasItsOutcomeAndTheTouchedPickupGoes) {
    for (const Outcome& o : outcomes()) {
        // A new world for each row keeps counts, flags and entries of one pickup from showing up
        // in the next.
        PickupRun t;
        auto pickup = t.touch(o.tag);
        EXPECT_FALSE(pickup) << o.tag << " is destroyed";
        EXPECT_EQ(GameControll::coin, o.coins) << o.tag;
        if (!o.storedKey.empty()) {
            EXPECT_EQ(ProtectedPrefs::GetInt(o.storedKey, -1), 1) << o.tag;
        }
        const auto played = t.sounds();
        // The whole list is compared, so a second sound or a wrong one fails as well as a missing
        // one.
        EXPECT_EQ(played, std::vector<std::string>{o.sound}) << o.tag;
        if (o.flag) {
            EXPECT_TRUE(*o.flag) << o.tag;
        }
        EXPECT_EQ(t.entries(), o.entry.empty() ? std::vector<std::string>{} : std::vector<std::string>{o.entry})
            << o.tag;
    }
}

TEST(itemAbsorb, AnUnknownTagIsLeftAlone) {
    PickupRun t;
    // The object is made from the egg template but carries another tag. The collector goes by the
    // tag alone, so it neither counts an egg nor destroys the object.
    auto stranger = t.touch("Egg", "Apple");
    EXPECT_TRUE(stranger);
    EXPECT_TRUE(stranger->activeInHierarchy());
    EXPECT_FALSE(ProtectedPrefs::HasKey("Eggs"));
    EXPECT_EQ(GameControll::coin, 0);
    EXPECT_TRUE(t.sounds().empty());
}

TEST(itemAbsorb, DoubleCoinsDoubleCoinsAndBagsButTheBagPopupStaysAtOneHundredFifty) {
    PickupRun t;
    t.touch("Star");
    t.touch("Coin");
    EXPECT_EQ(GameControll::coin, 2);
    t.touch("GoldPack");
    // The bag's 150 is doubled to 300 and joins the 2 from the coin. The popup text does not
    // follow the doubling.
    EXPECT_EQ(GameControll::coin, 302);
    EXPECT_TRUE(t.shown("infoWindow"));
    EXPECT_EQ(t.text("infoText"), "YAHOO-H!\n BAG +150 GOLD.");
    ASSERT_TRUE(t.absorb().infoImage->sprite);
    EXPECT_EQ(t.absorb().infoImage->sprite->texture, t.absorb().bagGold);
}

TEST(itemAbsorb, OnlyThePickupThatReachesTheTargetOfAnUnpaidMissionShowsThePopup) {
    struct Case {
        int eggsBefore;
        int eg; // -1: missing
        bool popup;
    } cases[] = {{39, 0, true}, {39, -1, true}, {38, 0, false}, {40, 0, false}, {39, 1, false}, {120, 0, false}};
    for (const Case& c : cases) {
        PickupRun t;
        ProtectedPrefs::SetInt("Eggs", c.eggsBefore);
        if (c.eg >= 0) ProtectedPrefs::SetInt("eg", c.eg);
        t.touch("Egg");
        EXPECT_EQ(ProtectedPrefs::GetInt("Eggs"), c.eggsBefore + 1) << c.eggsBefore << " eggs, eg " << c.eg;
        EXPECT_EQ(t.shown("infoWindow"), c.popup) << c.eggsBefore << " eggs, eg " << c.eg;
        EXPECT_EQ(PickupRun::count(t.sounds(), "Push"), c.popup ? 1 : 0);
        if (c.popup) {
            EXPECT_EQ(t.text("infoText"), "COMPLETED!\n YOUR BONUS: 10K GOLD.");
            EXPECT_EQ(t.absorb().infoImage->sprite->texture, t.absorb().eggEffectIco);
        }
        // The flag must read as it did before, -1 for missing included: the collector only
        // announces the reward, and the missions screen in the menu pays it.
        EXPECT_EQ(ProtectedPrefs::GetInt("eg", -1), c.eg) << "the popup pays nothing";
    }
}

TEST(itemAbsorb, TheCountBeforeThePickupIsKeptForTheSixKindsThatKeepIt) {
    PickupRun t;
    ProtectedPrefs::SetInt("Swords", 7);
    ProtectedPrefs::SetInt("Books", 3);
    t.touch("Sword");
    t.touch("Book");
    t.touch("Pig");
    // The fields hold the count from before the pickup, so swordCount is 7 while the store already
    // says 8. The pig had no key, which reads as 0.
    EXPECT_EQ(t.absorb().swordCount, 7);
    EXPECT_EQ(t.absorb().bookCount, 3);
    EXPECT_EQ(t.absorb().pigCount, 0);
    EXPECT_EQ(ProtectedPrefs::GetInt("Swords"), 8);
}

TEST(itemAbsorb, ALifeFromAMissingKeyBecomesOneAndTheLivesLabelFollows) {
    PickupRun t;
    ASSERT_FALSE(ProtectedPrefs::HasKey("Potatos"));
    EXPECT_EQ(t.text("potatoCount"), "0");
    t.touch("Potato");
    EXPECT_EQ(ProtectedPrefs::GetInt("Potatos"), 1);
    EXPECT_EQ(t.text("potatoCount"), "1");
    // getPotato is a request that is cleared once it has been served. Left set, it would show that
    // the label had not been refreshed through it.
    EXPECT_FALSE(itemAbsorb::getPotato) << "the run controller took the refresh request";
    t.touch("Potato");
    EXPECT_EQ(t.text("potatoCount"), "2");
    // The second life found one in the store, so the field keeps 1 while the store and the label
    // have moved on to 2.
    EXPECT_EQ(t.absorb().potatoCount, 1);
}

// Counts at the largest 32-bit value stay there instead of wrapping to a negative one.
TEST(itemAbsorb, CountsStopAtTheirLimit) {
    constexpr int kMost = 2147483647;
    struct Case {
        const char* tag;
        int runCoins;
        const char* storedKey; // set to kMost before the pickup, if any
    } cases[] = {{"Coin", kMost, nullptr},
                 {"GoldPack", kMost - 100, nullptr},
                 {"Egg", 0, "Eggs"},
                 {"Sword", 0, "Swords"},
                 {"Potato", 0, "Potatos"}};
    // Rows without a stored key test the run's coins: the bag starts 100 below the limit and its
    // 150 would pass it by 50. Rows with a key test the store, and there the run's coins must stay
    // at 0.
    for (const Case& c : cases) {
        PickupRun t;
        GameControll::coin = c.runCoins;
        if (c.storedKey) ProtectedPrefs::SetInt(c.storedKey, kMost);
        t.touch(c.tag);
        EXPECT_EQ(GameControll::coin, c.storedKey ? 0 : kMost) << c.tag;
        if (c.storedKey) {
            EXPECT_EQ(ProtectedPrefs::GetInt(c.storedKey), kMost) << c.tag;
        }
    }
    // Doubling must not slip past the limit either: one below it, a coin worth 2 would overflow by
    // one.
    PickupRun doubled;
    doubled.touch("Star");
    GameControll::coin = kMost - 1;
    doubled.touch("Coin");
    EXPECT_EQ(GameControll::coin, kMost) << "a double coin too";
}

TEST(itemAbsorb, ItemEffectsRideWithTheRunnerShowingTheItemAndGoAway) {
    PickupRun t;
    t.touch("Cake");
    engine::SceneObject* effect = t.find("ItemEffect");
    ASSERT_TRUE(effect);
    // The item effect is a child of the runner's object and so moves along with it, whereas the
    // coin effect has no parent. Both are gone a second later.
    EXPECT_EQ(effect->parent(), &t.controller().object());
    EXPECT_EQ(t.absorb().itemEffectMaterial->mainTexture(), t.absorb().cakeEffectIco);
    t.touch("Coin");
    engine::SceneObject* spark = t.find("CoinDie");
    ASSERT_TRUE(spark);
    EXPECT_EQ(spark->parent(), nullptr) << "coin effects stay where they were made";
    t.seconds(1);
    EXPECT_FALSE(t.find("ItemEffect"));
    EXPECT_FALSE(t.find("CoinDie"));
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST(ItemSlot, HoldsOneOfTheItemsWhichTheCollectorCounts) {
    testing::PickupRun t;
    std::set<std::string> seen;
    // The slot picks its item when it is made, so the tag can be read at once. Many draws are
    // needed for all 23 tags to turn up by chance, and each slot is destroyed before the next is
    // made.
    for (int i = 0; i < 200; ++i) {
        engine::SceneObject* slot = t.world.instantiate("ItemSlot");
        const Mission* mission = MissionTable::byItemTag(slot->tag());
        ASSERT_TRUE(mission) << slot->tag() << " is no item";
        seen.insert(slot->tag());
        t.world.destroy(*slot);
    }
    EXPECT_EQ(seen.size(), 23u) << "every item turns up";
    // The collector sees the slot's tag and treats it as the plain item: it is taken and plays the
    // item sound once.
    auto slot = t.touch("ItemSlot");
    EXPECT_FALSE(slot);
    EXPECT_EQ(testing::PickupRun::count(t.sounds(), "Item"), 1);
}

} // namespace
} // namespace game
