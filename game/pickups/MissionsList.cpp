#include "game/pickups/MissionsList.h"

#include "engine/core/Fault.h"
#include "engine/ui/TextLabel.h"
#include "game/pickups/MissionTable.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/StorageKeys.h"

#include <array>
#include <string>
#include <string_view>

namespace game {

namespace {

using M = MissionsList;

constexpr std::array<M::LabelRow, 23> kLabels = {{
    {&M::sword, 4, "sword"},    {&M::pig, 24, "pig"},    {&M::book, 21, "book"},       {&M::emerald, 22, "emerald"},
    {&M::korz, 23, "korz"},     {&M::arbuz, 3, "arbuz"}, {&M::bomb, 2, "bomb"},        {&M::bow, 9, "bow"},
    {&M::butl, 10, "butl"},     {&M::cake, 6, "cake"},   {&M::cleaver, 11, "cleaver"}, {&M::duck, 7, "duck"},
    {&M::egg, 1, "egg"},        {&M::wood, 12, "wood"},  {&M::key, 5, "key"},          {&M::kirpa, 8, "kirpa"},
    {&M::mallet, 13, "mallet"}, {&M::meat, 14, "meat"},  {&M::motyka, 15, "motyka"},   {&M::r1, 16, "r1"},
    {&M::r2, 17, "r2"},         {&M::r3, 18, "r3"},      {&M::shovel, 19, "shovel"},
}};

// Stored as 0 on a fresh store, in this order. "Swords" stays missing until the first sword.
constexpr std::array<std::string_view, 44> kZeroedOnFreshStore = {
    "sw",        "pg",    "bk",     "em",       "kz",    "az",      "bb",    "bw",    "bl",       "ce",      "cr",
    "dk",        "eg",    "wd",     "ky",       "ka",    "mt",      "mat",   "ma",    "r1",       "r2",      "r3",
    "sl",        "Bombs", "Korzs",  "Emeralds", "Books", "Bows",    "Butls", "Cakes", "Cleavers", "Ducks",   "Eggs",
    "Firewoods", "Keys",  "Kirpas", "Mallets",  "Meats", "Motykas", "Rub1s", "Rub2s", "Rub3s",    "Shovels", "Arbuzs"};

std::string progressText(int count, int target) { return std::to_string(count) + " / " + std::to_string(target); }

} // namespace

std::span<const MissionsList::LabelRow> MissionsList::labelRows() { return kLabels; }

void MissionsList::onCreate() {
    if (ProtectedPrefs::HasKey(StorageKeys::Pigs)) return; // initialised before
    ProtectedPrefs::SetInt(StorageKeys::Pigs, 0);
    for (std::string_view stored : kZeroedOnFreshStore) {
        if (!ProtectedPrefs::HasKey(stored)) ProtectedPrefs::SetInt(stored, 0);
    }
    if (!ProtectedPrefs::HasKey(StorageKeys::Potatos)) ProtectedPrefs::SetInt(StorageKeys::Potatos, 1);
}

void MissionsList::onStart() {
    for (const LabelRow& row : kLabels) {
        const Mission& mission = *MissionTable::byId(row.achievementId);
        engine::TextLabel& label = engine::wired(this->*row.label, *this, engine::Lack::Field, row.name, LR_HERE);
        const int count = ProtectedPrefs::GetInt(mission.counterKey, 0);
        if (count < mission.target) {
            label.setText(progressText(count, mission.target));
            continue;
        }
        label.setText(std::string(mission.listText));
        if (ProtectedPrefs::GetInt(mission.flagKey, 0) != 0) continue;
        ProtectedPrefs::SetInt(mission.flagKey, 1);
        if (mission.reward > 0) {
            ProtectedPrefs::SetInt(StorageKeys::Coins, ProtectedPrefs::GetInt(StorageKeys::Coins, 0) + mission.reward);
        }
    }
}

} // namespace game
