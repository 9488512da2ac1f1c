/*
 * Keeps the coin count as one protected entry; balance() decrypts it anew at each call, and the
 * changes write back a clamped sum.
 */
#include "game/run/Gold.h"

#include "game/run/ProtectedPrefs.h"
#include "game/run/StorageKeys.h"
#include "game/run/StoredNumbers.h"

namespace game {

std::int32_t Gold::balance() { return ProtectedPrefs::GetInt(StorageKeys::Coins, 0); }

bool Gold::pay(std::int64_t price) {
    if (price < 0) return false;
    if (price == 0) return true;
    const std::int32_t stored = balance();
    // The comparison is made in 64 bits, so a price beyond the 32-bit range is refused here
    // instead of wrapping.
    if (stored < price) return false;
    ProtectedPrefs::SetInt(StorageKeys::Coins, clampedSum(stored, -price));
    return true;
}

void Gold::earn(std::int64_t amount) {
    if (amount != 0) ProtectedPrefs::SetInt(StorageKeys::Coins, clampedSum(balance(), amount));
}

void Gold::bank(std::int32_t balanceAtStart, std::int64_t runCoins) {
    ProtectedPrefs::SetInt(StorageKeys::Coins, clampedSum(balanceAtStart, runCoins));
}

} // namespace game
