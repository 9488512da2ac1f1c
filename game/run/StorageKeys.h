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

inline constexpr std::string_view Coins = "Coins";         // the player's gold
inline constexpr std::string_view HighScore = "HighScore"; // best distance (float)
inline constexpr std::string_view Potatos = "Potatos";     // spare lives (spelled so)
inline constexpr std::string_view m_LvL = "m_LvL";         // magnet upgrade level 0..5
inline constexpr std::string_view b_LvL = "b_LvL";         // jump-shoes upgrade level 0..5
inline constexpr std::string_view k_LvL = "k_LvL";         // flying-carpet upgrade level 0..5
inline constexpr std::string_view d_LvL = "d_LvL";         // double-coins upgrade level 0..5
inline constexpr std::string_view Mute = "Mute";           // 1 sound on, 0 sound off
inline constexpr std::string_view Player = "Player";       // selected character 1..15
inline constexpr std::string_view DaysCount = "DaysCount"; // daily-gift cycle position 0..4
inline constexpr std::string_view LastGiftDateTime = "LastGiftDateTime"; // long date text of the last gift
inline constexpr std::string_view OVTHasShown = "OVTHasShown"; // plain: the startup flow completed once

// "Character1" .. "Character15": character N is owned (0 or 1).
inline constexpr int kCharacterCount = 15;
inline constexpr std::array<std::string_view, kCharacterCount> Characters = {
    "Character1",  "Character2",  "Character3",  "Character4",  "Character5",
    "Character6",  "Character7",  "Character8",  "Character9",  "Character10",
    "Character11", "Character12", "Character13", "Character14", "Character15"};
// Character(1) is "Character1"; n must be 1..15.
constexpr std::string_view Character(int n) { return Characters[static_cast<std::size_t>(n - 1)]; }

// Item counters: how many of each kind were collected over all runs.
inline constexpr std::array<std::string_view, 23> ItemCounters = {
    "Pigs",  "Bombs",  "Korzs",   "Emeralds", "Books",  "Bows",  "Butls",  "Cakes",
    "Cleavers", "Ducks", "Eggs", "Firewoods", "Keys",   "Kirpas", "Mallets", "Meats",
    "Motykas", "Rub1s", "Rub2s",  "Rub3s",    "Shovels", "Arbuzs", "Swords"};
inline constexpr std::string_view Swords = "Swords";

// Mission flags (0 or 1): the mission was completed and rewarded. Which flag pairs with which
// counter is the missions' table, not this one.
inline constexpr std::array<std::string_view, 23> MissionFlags = {
    "az", "sw", "pg", "bk", "em", "kz", "bb", "bw", "bl", "ce", "cr", "dk",
    "eg", "wd", "ky", "ka", "mt", "mat", "ma", "r1", "r2", "r3", "sl"};

} // namespace StorageKeys

// The whole table with types, for tools and checks. The startup flow's per-item answers are plain
// entries named after flow data, so they can't be listed here.
const std::array<StorageKey, 12 + StorageKeys::kCharacterCount + 23 + 23>& storageKeyTable();
// The table entry of `name`, or nullptr.
const StorageKey* findStorageKey(std::string_view name);

} // namespace game
