// The pickup kinds' table: the game's own rows are complete, and the check names the kind and
// what it lacks for each way a row can be incomplete or clash with another.
#include "game/PickupKinds.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace game {
namespace {

// Every kind's model and icon are files the model library reads (ModelLibraryTest checks them).
TEST(PickupKinds, EveryKindOfTheGameHasEverything) { EXPECT_EQ(checkPickupKinds(PickupKinds::kAll), std::nullopt); }

TEST(PickupKinds, TheCheckNamesTheKindAndWhatItLacks) {
    const auto egg = [] { return *PickupKinds::byTag("Egg"); };
    struct Case {
        std::function<void(std::vector<PickupKind>&)> change;
        std::string problem;
    } cases[] = {
        {[](auto& k) { k[12].model = ""; }, "Egg: no model"},
        {[](auto& k) { k[12].icon = ""; }, "Egg: no icon"},
        {[](auto& k) { k[12].missionId = 25; }, "Egg: no mission id from 1 to 24"},
        {[](auto& k) { k[12].counterKey = ""; }, "Egg: no counter key"},
        {[](auto& k) { k[12].flagKey = ""; }, "Egg: no flag key"},
        {[](auto& k) { k[12].target = 0; }, "Egg: no target"},
        {[](auto& k) { k[12].reward = 0; }, "Egg: no reward"},
        {[](auto& k) { k[12].listText = ""; }, "Egg: no missions screen text"},
        {[](auto& k) { k[12].popupText = ""; }, "Egg: no popup text"},
        {[](auto& k) { k[25].popupText = ""; }, "GoldPack: no popup text"},
        {[](auto& k) { k[26].missionId = 30; }, "Magnet: a mission on a kind that has none"},
        {[&](auto& k) { k.push_back(egg()); }, "Egg: a second kind with this tag"},
        {[](auto& k) { k[13].missionId = 1; }, "Firewood: mission 1 is another kind's too"},
        {[](auto& k) { k[13].counterKey = "Eggs"; }, "Firewood: counter key Eggs is another kind's too"},
        {[](auto& k) { k[13].flagKey = "eg"; }, "Firewood: flag key eg is another kind's too"},
    };
    for (const Case& c : cases) {
        std::vector<PickupKind> kinds(PickupKinds::kAll.begin(), PickupKinds::kAll.end());
        ASSERT_EQ(kinds[12].tag, "Egg");
        c.change(kinds);
        EXPECT_EQ(checkPickupKinds(kinds), c.problem);
    }
}

} // namespace
} // namespace game
