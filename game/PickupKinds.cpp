/*
 * Guards the pickup table at two moments. A static_assert stops the build when the item rows are
 * not one unbroken block, and checkPickupKinds goes through the rows it is given at run time and
 * returns the first problem as text. A row is first checked alone by missingOf, then against the
 * rows before it through sets, so of two clashing rows the message names the later one.
 */
#include "game/PickupKinds.h"

#include <set>

namespace game {

namespace {

// Fails in both directions: for an item outside rows 1 to 23 and for another role inside them.
// items() relies on this, since it cuts the block out by offset and count without looking at
// roles.
constexpr bool itemsInTheirPlace() {
    for (std::size_t i = 0; i < PickupKinds::kAll.size(); ++i) {
        const bool inItemRange = i >= PickupKinds::kFirstItem && i < PickupKinds::kFirstItem + PickupKinds::kItemCount;
        if (inItemRange != (PickupKinds::kAll[i].role == PickupRole::Item)) return false;
    }
    return true;
}
static_assert(itemsInTheirPlace(), "the 23 items must be the rows kFirstItem onwards, together");

constexpr int kFirstMissionId = 1, kLastMissionId = 24;

// Reports one gap at a time, in the order of the tests. The gold bag leaves after its popup text
// because it has no counter, flag or target.
std::optional<std::string> missingOf(const PickupKind& kind) {
    if (kind.model.empty()) return "no model";
    if (kind.icon.empty()) return "no icon";
    const bool hasMission = kind.role == PickupRole::Item || kind.role == PickupRole::GoldBag;
    if (!hasMission) {
        if (kind.missionId != 0) return "a mission on a kind that has none";
        return std::nullopt;
    }
    if (kind.missionId < kFirstMissionId || kind.missionId > kLastMissionId) return "no mission id from 1 to 24";
    if (kind.popupText.empty()) return "no popup text";
    if (kind.role == PickupRole::GoldBag) return std::nullopt;
    if (kind.counterKey.empty()) return "no counter key";
    if (kind.flagKey.empty()) return "no flag key";
    if (kind.target <= 0) return "no target";
    // The sword passes with reward 0 because its paid flag is the reward.
    if (kind.reward <= 0 && !kind.rewardIsTheFlag) return "no reward";
    if (kind.listText.empty()) return "no missions screen text";
    return std::nullopt;
}

} // namespace

std::optional<std::string> checkPickupKinds(std::span<const PickupKind> kinds) {
    std::set<std::string_view> tags, counters, flags;
    std::set<int> missions;
    for (const PickupKind& kind : kinds) {
        if (kind.tag.empty()) return "a pickup kind without a tag";
        const std::string name(kind.tag);
        if (auto missing = missingOf(kind)) return name + ": " + *missing;
        if (!tags.insert(kind.tag).second) return name + ": a second kind with this tag";
        // Zero and empty mean "none" and may repeat (Coin and Potato both have mission 0), so they
        // stay out of the sets.
        if (kind.missionId != 0 && !missions.insert(kind.missionId).second)
            return name + ": mission " + std::to_string(kind.missionId) + " is another kind's too";
        if (!kind.counterKey.empty() && !counters.insert(kind.counterKey).second)
            return name + ": counter key " + std::string(kind.counterKey) + " is another kind's too";
        if (!kind.flagKey.empty() && !flags.insert(kind.flagKey).second)
            return name + ": flag key " + std::string(kind.flagKey) + " is another kind's too";
    }
    return std::nullopt;
}

} // namespace game
