#pragma once
// Every key the game keeps between launches, in one place. The texts are stored data: changing
// one loses the players' progress under it. All go through ProtectedPrefs except the plain ones
// of the startup flow.
#include "game/PickupKinds.h"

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

// Item counters (int): how many of each kind were collected over all runs ("Eggs"); and mission
// flags (int 0 or 1): the mission was completed and rewarded ("eg"). Both are the pickup kinds'
// (game/PickupKinds.h), in their order.
constexpr std::array<std::string_view, PickupKinds::kItemCount> itemKeys(std::string_view PickupKind::*key) {
    std::array<std::string_view, PickupKinds::kItemCount> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = PickupKinds::items()[i].*key;
    return keys;
}
inline constexpr auto ItemCounters = itemKeys(&PickupKind::counterKey);
inline constexpr auto MissionFlags = itemKeys(&PickupKind::flagKey);
inline constexpr std::string_view Pigs = PickupKinds::named("Pig").counterKey; // marks a store initialised once

} // namespace StorageKeys

// The whole table with types, for tools and checks. The startup flow's per-item answers are plain
// entries named after flow data, so they can't be listed here.
inline constexpr std::size_t kStorageKeyCount =
    12 + StorageKeys::Characters.size() + StorageKeys::ItemCounters.size() + StorageKeys::MissionFlags.size();
const std::array<StorageKey, kStorageKeyCount>& storageKeyTable();
// The table entry of `name`, or nullptr.
const StorageKey* findStorageKey(std::string_view name);

} // namespace game
