#pragma once
// Every key the game keeps between launches, in one place. The texts are stored data: changing
// one loses the players' progress under it. All go through ProtectedPrefs except the plain ones
// of the startup flow.
#include <array>
#include <string_view>

namespace game {

enum class StorageType { Int, Float, Text };

struct StorageKey {
    std::string_view name;
    StorageType type;
    bool plain = false; // kept in the preferences as is, not through ProtectedPrefs
};

namespace StorageKeys {

inline constexpr std::string_view Coins = "Coins";                       // the player's gold
inline constexpr std::string_view HighScore = "HighScore";               // best distance (float)
inline constexpr std::string_view Potatos = "Potatos";                   // spare lives (spelled so)
inline constexpr std::string_view m_LvL = "m_LvL";                       // magnet upgrade level 0..5
inline constexpr std::string_view b_LvL = "b_LvL";                       // jump-shoes upgrade level 0..5
inline constexpr std::string_view k_LvL = "k_LvL";                       // flying-carpet upgrade level 0..5
inline constexpr std::string_view d_LvL = "d_LvL";                       // double-coins upgrade level 0..5
inline constexpr std::string_view Mute = "Mute";                         // 1 sound on, 0 sound off
inline constexpr std::string_view Player = "Player";                     // selected character 1..15
inline constexpr std::string_view DaysCount = "DaysCount";               // daily-gift cycle position 0..4
inline constexpr std::string_view LastGiftDateTime = "LastGiftDateTime"; // long date text of the last gift
inline constexpr std::string_view OVTHasShown = "OVTHasShown";           // plain: the startup flow completed once

// "Character1" .. "Character15": character N is owned (0 or 1).
inline constexpr int kCharacterCount = 15;
inline constexpr std::array<std::string_view, kCharacterCount> Characters = {
    "Character1", "Character2",  "Character3",  "Character4",  "Character5",  "Character6",  "Character7", "Character8",
    "Character9", "Character10", "Character11", "Character12", "Character13", "Character14", "Character15"};
// Character(1) is "Character1"; n must be 1..15.
constexpr std::string_view Character(int n) { return Characters[static_cast<std::size_t>(n - 1)]; }

// Item counters (int): how many of each kind were collected over all runs.
inline constexpr std::string_view Pigs = "Pigs";
inline constexpr std::string_view Bombs = "Bombs";
inline constexpr std::string_view Korzs = "Korzs";
inline constexpr std::string_view Emeralds = "Emeralds";
inline constexpr std::string_view Books = "Books";
inline constexpr std::string_view Bows = "Bows";
inline constexpr std::string_view Butls = "Butls";
inline constexpr std::string_view Cakes = "Cakes";
inline constexpr std::string_view Cleavers = "Cleavers";
inline constexpr std::string_view Ducks = "Ducks";
inline constexpr std::string_view Eggs = "Eggs";
inline constexpr std::string_view Firewoods = "Firewoods";
inline constexpr std::string_view Keys = "Keys";
inline constexpr std::string_view Kirpas = "Kirpas";
inline constexpr std::string_view Mallets = "Mallets";
inline constexpr std::string_view Meats = "Meats";
inline constexpr std::string_view Motykas = "Motykas";
inline constexpr std::string_view Rub1s = "Rub1s";
inline constexpr std::string_view Rub2s = "Rub2s";
inline constexpr std::string_view Rub3s = "Rub3s";
inline constexpr std::string_view Shovels = "Shovels";
inline constexpr std::string_view Arbuzs = "Arbuzs";
inline constexpr std::string_view Swords = "Swords";
inline constexpr std::array<std::string_view, 23> ItemCounters = {
    Pigs, Bombs,  Korzs,   Emeralds, Books,   Bows,  Butls, Cakes, Cleavers, Ducks,  Eggs,  Firewoods,
    Keys, Kirpas, Mallets, Meats,    Motykas, Rub1s, Rub2s, Rub3s, Shovels,  Arbuzs, Swords};

// Mission flags (int 0 or 1): the mission was completed and rewarded. Which flag pairs with
// which counter is the missions' table, not this one.
inline constexpr std::string_view az = "az";
inline constexpr std::string_view sw = "sw";
inline constexpr std::string_view pg = "pg";
inline constexpr std::string_view bk = "bk";
inline constexpr std::string_view em = "em";
inline constexpr std::string_view kz = "kz";
inline constexpr std::string_view bb = "bb";
inline constexpr std::string_view bw = "bw";
inline constexpr std::string_view bl = "bl";
inline constexpr std::string_view ce = "ce";
inline constexpr std::string_view cr = "cr";
inline constexpr std::string_view dk = "dk";
inline constexpr std::string_view eg = "eg";
inline constexpr std::string_view wd = "wd";
inline constexpr std::string_view ky = "ky";
inline constexpr std::string_view ka = "ka";
inline constexpr std::string_view mt = "mt";
inline constexpr std::string_view mat = "mat";
inline constexpr std::string_view ma = "ma";
inline constexpr std::string_view r1 = "r1";
inline constexpr std::string_view r2 = "r2";
inline constexpr std::string_view r3 = "r3";
inline constexpr std::string_view sl = "sl";
inline constexpr std::array<std::string_view, 23> MissionFlags = {az, sw, pg, bk, em, kz,  bb, bw, bl, ce, cr, dk,
                                                                  eg, wd, ky, ka, mt, mat, ma, r1, r2, r3, sl};

} // namespace StorageKeys

// The whole table with types, for tools and checks. The startup flow's per-item answers are plain
// entries named after flow data, so they can't be listed here.
inline constexpr std::size_t kStorageKeyCount =
    12 + StorageKeys::Characters.size() + StorageKeys::ItemCounters.size() + StorageKeys::MissionFlags.size();
const std::array<StorageKey, kStorageKeyCount>& storageKeyTable();
// The table entry of `name`, or nullptr.
const StorageKey* findStorageKey(std::string_view name);

} // namespace game
