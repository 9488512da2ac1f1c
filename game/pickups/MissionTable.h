#pragma once
// The missions of the collectible items by achievement id, taken from the pickup kinds
// (game/PickupKinds.h): what each id counts, its target, the flag that marks it paid, the reward and
// the texts of the missions screen and of the popup. The pickup collector, the completed-item hider
// and the missions screen all read it from here.
// Id 20 is the gold bag: it has a popup text but no counter, target or reward.
#include "engine/l10n/Localization.h"

#include <array>
#include <string_view>

namespace game {

struct Mission {
    int id;
    std::string_view itemTag;    // "Egg"
    std::string_view counterKey; // stored count, "Eggs"; empty for the gold bag
    int target;                  // the count that completes it (0 for the gold bag)
    std::string_view flagKey;    // stored 1 once paid, "eg"
    int reward;                  // gold added to "Coins" once; 0 for the sword, whose reward is the flag
    std::string_view listText;   // shown on the missions screen once complete, "10K gold"
    std::string_view popupText;  // shown by the popup when the counter reaches the target
};

namespace MissionTable {

inline constexpr int kGoldBagId = 20;
inline constexpr int kFirstId = 1;
inline constexpr int kLastId = 24;

// Ids 1 .. 24, in id order.
const std::array<Mission, 24>& all();
// The mission of an achievement id, or nullptr outside 1 .. 24.
const Mission* byId(int id);
// The mission counting an item tag ("Egg"), or nullptr for any other tag (the gold bag's included).
const Mission* byItemTag(std::string_view tag);

// The mission's texts in the string tables, whose English entries are listText and popupText.
engine::TextReference listText(const Mission& mission);
engine::TextReference popupText(const Mission& mission);

} // namespace MissionTable

} // namespace game
