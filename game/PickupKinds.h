#pragma once
// Every kind of pickup on the street, in one table: its tag, the model and icon it is drawn with,
// and for the 23 collectible items their mission (the achievement id, the stored counter and
// paid flag, the target, the reward and the texts). The mission table, the storage keys of the
// counters and flags, the pickup templates, the icons of the collector and the missions screen all
// read it from here; checkPickupKinds() (run when the content loads) says what a row lacks.
//
// The rows' order is the items' order on the track: an item slot picks one of the items by index
// from the seeded random generator, so reordering them changes every seeded run.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game {

// A pickup's trigger volume and model are centred this far above its object's position (the
// templates and the segments that place them agree on it).
inline constexpr float kPickupMiddleHeight = 0.6f;

// A pickup model may hold a far look beside its main mesh, in a node of this name: fewer triangles,
// drawn instead from kPickupFarFrom metres on, where a street shows dozens of coins a few pixels wide.
inline constexpr std::string_view kPickupFarNode = "Far";
inline constexpr float kPickupFarFrom = 30;

enum class PickupRole {
    Coin,
    Item,    // one of the 23 collectible items, counted by its mission
    Life,    // a spare life
    GoldBag, // 150 coins, announced by the popup of achievement 20
    PowerUp,
};

struct PickupKind {
    std::string_view tag; // of the object on the street, "Egg"
    PickupRole role;
    std::string_view model; // content/models/<model>.glb, "pickups/Egg"
    std::string_view icon;  // the HUD and popup picture, content/models/<icon>.png, "icons/Egg"
    // The mission (items and the gold bag); zero or empty for the other kinds.
    int missionId = 0;
    std::string_view counterKey;  // stored count, "Eggs"
    int target = 0;               // the count that completes it
    std::string_view flagKey;     // stored 1 once paid, "eg"
    int reward = 0;               // gold added to "Coins" once
    bool rewardIsTheFlag = false; // the sword: no gold, the paid flag is the reward
    std::string_view listText;    // the missions screen, once complete: "10K gold"
    std::string_view popupText;   // the popup when the counter reaches the target
};

namespace PickupKinds {

using R = PickupRole;

// Rows of stored data too: changing a key or a target changes the players' progress under it.
inline constexpr std::array<PickupKind, 31> kAll = {{
    {"Coin", R::Coin, "pickups/Coin", "icons/Coin"},
    {"Sword", R::Item, "pickups/Sword", "icons/Sword", 4, "Swords", 100, "sw", 0, true, "SWORD ADD",
     "COMPLETED!\n YOUR BONUS: SWORD."},
    {"Pig", R::Item, "pickups/Pig", "icons/Pig", 24, "Pigs", 35, "pg", 20000, false, "20K gold",
     "COMPLETED!\n YOUR BONUS: 20K GOLD."},
    {"Korz", R::Item, "pickups/Korz", "icons/Korz", 23, "Korzs", 40, "kz", 50000, false, "50K gold",
     "COMPLETED!\n YOUR BONUS: 50K GOLD."},
    {"Emerald", R::Item, "pickups/Emerald", "icons/Emerald", 22, "Emeralds", 30, "em", 18000, false, "18K gold",
     "COMPLETED!\n YOUR BONUS: 18K GOLD."},
    {"Book", R::Item, "pickups/Book", "icons/Book", 21, "Books", 60, "bk", 50000, false, "50K gold",
     "COMPLETED!\n YOUR BONUS: 50K GOLD."},
    {"Bomb", R::Item, "pickups/Bomb", "icons/Bomb", 2, "Bombs", 50, "bb", 35000, false, "35K gold",
     "COMPLETED!\n YOUR BONUS: 35K GOLD."},
    {"Bow", R::Item, "pickups/Bow", "icons/Bow", 9, "Bows", 80, "bw", 80000, false, "80K gold",
     "COMPLETED!\n YOUR BONUS: 80K GOLD."},
    {"Butl", R::Item, "pickups/Butl", "icons/Butl", 10, "Butls", 90, "bl", 50000, false, "50K gold",
     "COMPLETED!\n YOUR BONUS: 50K GOLD."},
    {"Cake", R::Item, "pickups/Cake", "icons/Cake", 6, "Cakes", 120, "ce", 70000, false, "70K gold",
     "COMPLETED!\n YOUR BONUS: 70K GOLD."},
    {"Cleaver", R::Item, "pickups/Cleaver", "icons/Cleaver", 11, "Cleavers", 70, "cr", 65000, false, "65K gold",
     "COMPLETED!\n YOUR BONUS: 65K GOLD."},
    {"Duck", R::Item, "pickups/Duck", "icons/Duck", 7, "Ducks", 15, "dk", 10000, false, "10K gold",
     "COMPLETED!\n YOUR BONUS: 10K GOLD."},
    {"Egg", R::Item, "pickups/Egg", "icons/Egg", 1, "Eggs", 40, "eg", 10000, false, "10K gold",
     "COMPLETED!\n YOUR BONUS: 10K GOLD."},
    {"Firewood", R::Item, "pickups/Firewood", "icons/Firewood", 12, "Firewoods", 90, "wd", 110000, false, "110K gold",
     "COMPLETED!\n YOUR BONUS: 110K GOLD."},
    {"Key", R::Item, "pickups/Key", "icons/Key", 5, "Keys", 80, "ky", 50000, false, "50K gold",
     "COMPLETED!\n YOUR BONUS: 50K GOLD."},
    {"Kirpa", R::Item, "pickups/Kirpa", "icons/Kirpa", 8, "Kirpas", 85, "ka", 75000, false, "75K gold",
     "COMPLETED!\n YOUR BONUS: 75K GOLD."},
    {"Mallet", R::Item, "pickups/Mallet", "icons/Mallet", 13, "Mallets", 85, "mt", 60000, false, "60K gold",
     "COMPLETED!\n YOUR BONUS: 60K GOLD."},
    {"Meat", R::Item, "pickups/Meat", "icons/Meat", 14, "Meats", 20, "mat", 30000, false, "30K gold",
     "COMPLETED!\n YOUR BONUS: 30K GOLD."},
    {"Motyka", R::Item, "pickups/Motyka", "icons/Motyka", 15, "Motykas", 30, "ma", 10000, false, "10K gold",
     "COMPLETED!\n YOUR BONUS: 10K GOLD."},
    {"Rub1", R::Item, "pickups/Rub1", "icons/Rub1", 16, "Rub1s", 100, "r1", 100000, false, "100K gold",
     "COMPLETED!\n YOUR BONUS: 100K GOLD."},
    {"Rub2", R::Item, "pickups/Rub2", "icons/Rub2", 17, "Rub2s", 100, "r2", 100000, false, "100K gold",
     "COMPLETED!\n YOUR BONUS: 100K GOLD."},
    {"Rub3", R::Item, "pickups/Rub3", "icons/Rub3", 18, "Rub3s", 100, "r3", 100000, false, "100K gold",
     "COMPLETED!\n YOUR BONUS: 100K GOLD."},
    {"Shovel", R::Item, "pickups/Shovel", "icons/Shovel", 19, "Shovels", 50, "sl", 45000, false, "45K gold",
     "COMPLETED!\n YOUR BONUS: 45K GOLD."},
    {"Arbuz", R::Item, "pickups/Arbuz", "icons/Arbuz", 3, "Arbuzs", 70, "az", 30000, false, "30K gold",
     "COMPLETED!\n YOUR BONUS: 30K GOLD."},
    {"Potato", R::Life, "pickups/Potato", "icons/Potato"},
    {"GoldPack", R::GoldBag, "pickups/GoldPack", "icons/GoldPack", 20, "", 0, "", 0, false, "",
     "YAHOO-H!\n BAG +150 GOLD."},
    {"Magnet", R::PowerUp, "pickups/Magnet", "icons/Magnet"},
    {"Fly", R::PowerUp, "pickups/Fly", "icons/Fly"},
    {"Plane", R::PowerUp, "pickups/Plane", "icons/Plane"},
    {"Bots", R::PowerUp, "pickups/Bots", "icons/Bots"},
    {"Star", R::PowerUp, "pickups/Star", "icons/Star"},
}};

inline constexpr std::size_t kItemCount = 23;
inline constexpr std::size_t kFirstItem = 1; // the items are kAll[kFirstItem .. kFirstItem + kItemCount)

// The 23 items, in track order.
constexpr std::span<const PickupKind, kItemCount> items() {
    return std::span<const PickupKind, kItemCount>(kAll.data() + kFirstItem, kItemCount);
}
// The row of a tag, or nullptr.
constexpr const PickupKind* byTag(std::string_view tag) {
    for (const PickupKind& kind : kAll) {
        if (kind.tag == tag) return &kind;
    }
    return nullptr;
}
// The row of a tag the code names, as a copy; an unknown one stops the build.
consteval PickupKind named(std::string_view tag) {
    for (const PickupKind& kind : kAll) {
        if (kind.tag == tag) return kind;
    }
    throw "no pickup kind has this tag";
}

} // namespace PickupKinds

// What the first incomplete or inconsistent row lacks ("Egg: no counter key"), or nothing when every
// kind has everything its role needs: a tag, a model and an icon; items a mission id from 1 to 24,
// counter and flag keys, a target, a reward and both texts; the gold bag its mission id and popup
// text. Tags, mission ids, counter keys and flag keys are distinct. The models and icons
// themselves are the content's to check.
std::optional<std::string> checkPickupKinds(std::span<const PickupKind> kinds);

} // namespace game
