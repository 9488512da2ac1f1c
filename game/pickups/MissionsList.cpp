/*
 * Fills the missions screen from stored counters and pays finished missions. onCreate seeds a
 * fresh store; onStart then walks kLabels, finds each row's mission by id, and writes either
 * progress or the reward text to its label. What is paid is remembered only in the stored flags,
 * so onStart can run on every visit to the screen. Compile-time checks tie both tables to the
 * pickup kinds.
 */
#include "game/pickups/MissionsList.h"

#include "engine/core/Fault.h"
#include "engine/l10n/LabelLocalizer.h"
#include "engine/ui/TextLabel.h"
#include "game/PickupKinds.h"
#include "game/pickups/MissionTable.h"
#include "game/run/Gold.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/ProtectedTransaction.h"
#include "game/run/StorageKeys.h"

#include <array>
#include <string>
#include <string_view>

namespace game {

namespace {

using M = MissionsList;

consteval int id(std::string_view tag) { return PickupKinds::named(tag).missionId; }

// The row order is the order of filling and also of paying. The gold bag has no row, since it has
// no counter or target.
constexpr std::array<M::LabelRow, 23> kLabels = {{
    {&M::sword, id("Sword"), "sword"},
    {&M::pig, id("Pig"), "pig"},
    {&M::book, id("Book"), "book"},
    {&M::emerald, id("Emerald"), "emerald"},
    {&M::korz, id("Korz"), "korz"},
    {&M::arbuz, id("Arbuz"), "arbuz"},
    {&M::bomb, id("Bomb"), "bomb"},
    {&M::bow, id("Bow"), "bow"},
    {&M::butl, id("Butl"), "butl"},
    {&M::cake, id("Cake"), "cake"},
    {&M::cleaver, id("Cleaver"), "cleaver"},
    {&M::duck, id("Duck"), "duck"},
    {&M::egg, id("Egg"), "egg"},
    {&M::wood, id("Firewood"), "wood"},
    {&M::key, id("Key"), "key"},
    {&M::kirpa, id("Kirpa"), "kirpa"},
    {&M::mallet, id("Mallet"), "mallet"},
    {&M::meat, id("Meat"), "meat"},
    {&M::motyka, id("Motyka"), "motyka"},
    {&M::r1, id("Rub1"), "r1"},
    {&M::r2, id("Rub2"), "r2"},
    {&M::r3, id("Rub3"), "r3"},
    {&M::shovel, id("Shovel"), "shovel"},
}};

// Only ids are compared; that a row's field and name belong to the same item rests on the table
// itself.
constexpr bool everyItemLabelledOnce() {
    for (const PickupKind& item : PickupKinds::items()) {
        int rows = 0;
        for (const M::LabelRow& row : kLabels) rows += row.achievementId == item.missionId ? 1 : 0;
        if (rows != 1) return false;
    }
    return true;
}
static_assert(everyItemLabelledOnce(), "every item's mission needs its label, once");

// Stored as 0 on a fresh store, in this order. "Swords" stays missing until the first sword.
constexpr std::array<std::string_view, 44> kZeroedOnFreshStore = {
    "sw",        "pg",    "bk",     "em",       "kz",    "az",      "bb",    "bw",    "bl",       "ce",      "cr",
    "dk",        "eg",    "wd",     "ky",       "ka",    "mt",      "mat",   "ma",    "r1",       "r2",      "r3",
    "sl",        "Bombs", "Korzs",  "Emeralds", "Books", "Bows",    "Butls", "Cakes", "Cleavers", "Ducks",   "Eggs",
    "Firewoods", "Keys",  "Kirpas", "Mallets",  "Meats", "Motykas", "Rub1s", "Rub2s", "Rub3s",    "Shovels", "Arbuzs"};

// The list holds every flag and every counter but the sword's and the pig's, each once.
constexpr bool coversEveryItemKey() {
    // 23 items with two keys each make 46, less the two exceptions 44. As each expected key must
    // occur exactly once, equal sizes also rule out stray entries.
    std::size_t expected = 0;
    for (const PickupKind& kind : PickupKinds::items()) {
        for (std::string_view key : {kind.flagKey, kind.counterKey}) {
            if (key == "Swords" || key == StorageKeys::Pigs) continue;
            ++expected;
            int seen = 0;
            for (std::string_view zeroed : kZeroedOnFreshStore) seen += zeroed == key ? 1 : 0;
            if (seen != 1) return false;
        }
    }
    return expected == kZeroedOnFreshStore.size();
}
static_assert(coversEveryItemKey(), "a fresh store needs every item's flag and counter but the sword's and the pig's");

std::string progressText(int count, int target) { return std::to_string(count) + " / " + std::to_string(target); }

} // namespace

// The span views a constant with static lifetime, so it stays valid without a MissionsList object.
std::span<const MissionsList::LabelRow> MissionsList::labelRows() { return kLabels; }

// One commit: "Pigs" marks the store initialised, so a kill before the first life is stored must
// not leave the mark without it.
void MissionsList::onCreate() {
    if (ProtectedPrefs::HasKey(StorageKeys::Pigs)) return; // initialised before
    ProtectedTransaction firstStart;
    ProtectedPrefs::SetInt(StorageKeys::Pigs, 0);
    for (std::string_view stored : kZeroedOnFreshStore) {
        // Keys already present keep their value, so progress stored before this screen was first
        // opened is not wiped.
        if (!ProtectedPrefs::HasKey(stored)) ProtectedPrefs::SetInt(stored, 0);
    }
    // The spare life is given only when the key is missing; a stored count of 0 stays 0.
    if (!ProtectedPrefs::HasKey(StorageKeys::Potatos)) ProtectedPrefs::SetInt(StorageKeys::Potatos, 1);
    firstStart.commit();
}

void MissionsList::onStart() {
    for (const LabelRow& row : kLabels) {
        // byId gives nullptr outside 1 .. 24, so the dereference relies on ids taken from the
        // pickup kinds.
        const Mission& mission = *MissionTable::byId(row.achievementId);
        engine::TextLabel& label = engine::wired(this->*row.label, *this, engine::Lack::Field, row.name, LR_HERE);
        // The default of 0 covers "Swords", which may not be stored yet.
        const int count = ProtectedPrefs::GetInt(mission.counterKey, 0);
        // Reaching the target exactly completes the mission: with a target of 40, 39 shows "39 /
        // 40" and 40 goes on to the reward.
        if (count < mission.target) {
            label.setText(progressText(count, mission.target));
            continue;
        }
        engine::showLocalized(label, MissionTable::listText(mission));
        // Checked after the text is set, so a paid mission still shows its reward but earns
        // nothing more.
        if (ProtectedPrefs::GetInt(mission.flagKey, 0) != 0) continue;
        // The paid flag and the reward are one commit.
        ProtectedTransaction payment;
        // Each mission has its own commit, so an interruption between rows leaves the later flags
        // at 0 and those missions are paid on the next onStart. For the sword the reward is 0 and
        // only the flag changes.
        ProtectedPrefs::SetInt(mission.flagKey, 1);
        Gold::earn(mission.reward);
        payment.commit();
    }
}

} // namespace game
