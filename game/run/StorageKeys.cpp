/*
 * Builds the table of storage keys at compile time and looks entries up in it by name with a
 * linear search.
 */
#include "game/run/StorageKeys.h"

#include <algorithm>

namespace game {

namespace {

using Table = std::array<StorageKey, kStorageKeyCount>;

constexpr Table makeTable() {
    using namespace StorageKeys;
    Table table{};
    std::size_t n = 0;
    for (std::string_view name : {Coins, Potatos, m_LvL, b_LvL, k_LvL, d_LvL, Mute, Player, DaysCount}) {
        table[n++] = {name, StorageType::Int};
    }
    table[n++] = {HighScore, StorageType::Float};
    table[n++] = {LastGiftDateTime, StorageType::Text};
    table[n++] = {OVTHasShown, StorageType::Int, true};
    for (std::string_view name : Characters) table[n++] = {name, StorageType::Int};
    for (std::string_view name : ItemCounters) table[n++] = {name, StorageType::Int};
    for (std::string_view name : MissionFlags) table[n++] = {name, StorageType::Int};
    // Reaching a throw during constant evaluation is a compile error. Adding a key to a list above
    // therefore also means raising the 12 in kStorageKeyCount, which counts the nine names of the
    // first loop and the three single entries.
    if (n != table.size()) throw "the key table count is out of date"; // stops the build, never runs
    return table;
}

constexpr Table kTable = makeTable();

} // namespace

const Table& storageKeyTable() { return kTable; }

const StorageKey* findStorageKey(std::string_view name) {
    auto it = std::find_if(kTable.begin(), kTable.end(), [name](const StorageKey& k) { return k.name == name; });
    // The pointer refers to the static table, so it stays valid for the whole program.
    return it == kTable.end() ? nullptr : &*it;
}

} // namespace game
