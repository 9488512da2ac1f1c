/*
 * Turns the pickup kinds into the mission table while compiling and answers look-ups from it, so
 * nothing needs setting up at run time. The pointers handed out lead into that constant table and
 * stay valid for the whole program.
 */
#include "game/pickups/MissionTable.h"

#include "game/PickupKinds.h"

#include <algorithm>

namespace game {

namespace {

// The missions of the pickup kinds in id order, so byId can index them.
constexpr std::array<Mission, 24> missionsInIdOrder() {
    std::array<Mission, 24> missions{};
    std::size_t filled = 0;
    for (const PickupKind& k : PickupKinds::kAll) {
        // Kinds that belong to no mission have an id outside the range and are passed over.
        if (k.missionId < MissionTable::kFirstId || k.missionId > MissionTable::kLastId) continue;
        missions[static_cast<std::size_t>(k.missionId - MissionTable::kFirstId)] = {
            k.missionId, k.tag, k.counterKey, k.target, k.flagKey, k.reward, k.listText, k.popupText};
        ++filled;
    }
    if (filled != missions.size()) throw "every mission id from 1 to 24 needs one pickup kind"; // stops the build
    return missions;
}

constexpr std::array<Mission, 24> kMissions = missionsInIdOrder();

// Catches what the count above cannot: with id 5 twice and id 6 missing, 24 rows are still
// counted, but the row for 6 keeps id 0 and the build stops.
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
    // The gold bag's row has a tag but no counter, so it is passed over and callers get a usable
    // counter key.
    auto it = std::find_if(kMissions.begin(), kMissions.end(),
                           [tag](const Mission& m) { return m.itemTag == tag && !m.counterKey.empty(); });
    return it == kMissions.end() ? nullptr : &*it;
}

// Rewards are written in thousands: "20K gold".
engine::TextReference listText(const Mission& mission) {
    if (mission.reward <= 0) return {"mission.list.sword", {}, {}};
    return {"mission.list.gold", {std::to_string(mission.reward / 1000)}, {}};
}

engine::TextReference popupText(const Mission& mission) {
    // Tested before the reward, because the gold bag's reward is 0 too and would otherwise select
    // the sword's text.
    if (mission.id == kGoldBagId) return {"pickup.gold_bag.popup", {}, {}};
    if (mission.reward <= 0) return {"mission.popup.sword", {}, {}};
    return {"mission.popup.gold", {std::to_string(mission.reward / 1000)}, {}};
}

} // namespace MissionTable

} // namespace game
