#include "game/pickups/MissionTable.h"

#include <algorithm>

namespace game {

namespace {

// Rows of the stored data: changing a key or a target changes the players' progress under it.
constexpr std::array<Mission, 24> kMissions = {{
    {1, "Egg", "Eggs", 40, "eg", 10000, "10K gold", "COMPLETED!\n YOUR BONUS: 10K GOLD."},
    {2, "Bomb", "Bombs", 50, "bb", 35000, "35K gold", "COMPLETED!\n YOUR BONUS: 35K GOLD."},
    {3, "Arbuz", "Arbuzs", 70, "az", 30000, "30K gold", "COMPLETED!\n YOUR BONUS: 30K GOLD."},
    {4, "Sword", "Swords", 100, "sw", 0, "SWORD ADD", "COMPLETED!\n YOUR BONUS: SWORD."},
    {5, "Key", "Keys", 80, "ky", 50000, "50K gold", "COMPLETED!\n YOUR BONUS: 50K GOLD."},
    {6, "Cake", "Cakes", 120, "ce", 70000, "70K gold", "COMPLETED!\n YOUR BONUS: 70K GOLD."},
    {7, "Duck", "Ducks", 15, "dk", 10000, "10K gold", "COMPLETED!\n YOUR BONUS: 10K GOLD."},
    {8, "Kirpa", "Kirpas", 85, "ka", 75000, "75K gold", "COMPLETED!\n YOUR BONUS: 75K GOLD."},
    {9, "Bow", "Bows", 80, "bw", 80000, "80K gold", "COMPLETED!\n YOUR BONUS: 80K GOLD."},
    {10, "Butl", "Butls", 90, "bl", 50000, "50K gold", "COMPLETED!\n YOUR BONUS: 50K GOLD."},
    {11, "Cleaver", "Cleavers", 70, "cr", 65000, "65K gold", "COMPLETED!\n YOUR BONUS: 65K GOLD."},
    {12, "Firewood", "Firewoods", 90, "wd", 110000, "110K gold", "COMPLETED!\n YOUR BONUS: 110K GOLD."},
    {13, "Mallet", "Mallets", 85, "mt", 60000, "60K gold", "COMPLETED!\n YOUR BONUS: 60K GOLD."},
    {14, "Meat", "Meats", 20, "mat", 30000, "30K gold", "COMPLETED!\n YOUR BONUS: 30K GOLD."},
    {15, "Motyka", "Motykas", 30, "ma", 10000, "10K gold", "COMPLETED!\n YOUR BONUS: 10K GOLD."},
    {16, "Rub1", "Rub1s", 100, "r1", 100000, "100K gold", "COMPLETED!\n YOUR BONUS: 100K GOLD."},
    {17, "Rub2", "Rub2s", 100, "r2", 100000, "100K gold", "COMPLETED!\n YOUR BONUS: 100K GOLD."},
    {18, "Rub3", "Rub3s", 100, "r3", 100000, "100K gold", "COMPLETED!\n YOUR BONUS: 100K GOLD."},
    {19, "Shovel", "Shovels", 50, "sl", 45000, "45K gold", "COMPLETED!\n YOUR BONUS: 45K GOLD."},
    {20, "GoldPack", "", 0, "", 0, "", "YAHOO-H!\n BAG +150 GOLD."},
    {21, "Book", "Books", 60, "bk", 50000, "50K gold", "COMPLETED!\n YOUR BONUS: 50K GOLD."},
    {22, "Emerald", "Emeralds", 30, "em", 18000, "18K gold", "COMPLETED!\n YOUR BONUS: 18K GOLD."},
    {23, "Korz", "Korzs", 40, "kz", 50000, "50K gold", "COMPLETED!\n YOUR BONUS: 50K GOLD."},
    {24, "Pig", "Pigs", 35, "pg", 20000, "20K gold", "COMPLETED!\n YOUR BONUS: 20K GOLD."},
}};

constexpr bool idsInOrder() {
    for (std::size_t i = 0; i < kMissions.size(); ++i) {
        if (kMissions[i].id != static_cast<int>(i) + MissionTable::kFirstId) return false;
    }
    return true;
}
static_assert(idsInOrder(), "mission rows must stay in id order, so byId can index them");

} // namespace

namespace MissionTable {

const std::array<Mission, 24>& all() { return kMissions; }

const Mission* byId(int id) {
    if (id < kFirstId || id > kLastId) return nullptr;
    return &kMissions[static_cast<std::size_t>(id - kFirstId)];
}

const Mission* byItemTag(std::string_view tag) {
    auto it = std::find_if(kMissions.begin(), kMissions.end(),
                           [tag](const Mission& m) { return m.itemTag == tag && !m.counterKey.empty(); });
    return it == kMissions.end() ? nullptr : &*it;
}

} // namespace MissionTable

} // namespace game
