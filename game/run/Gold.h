#pragma once
// The player's gold, "Coins" in the protected store, and every change of it. Each change reads the
// balance as stored at that moment, adds, and writes the sum held within a stored count's range
// (clampedSum), so that no screen works on a copy another screen has made stale. Inside an open
// ProtectedTransaction a change is part of it: a purchase writes its item and its price in one
// commit. Class-wide, main thread only, like ProtectedPrefs.
#include <cstdint>

namespace game {

class Gold {
public:
    Gold() = delete;

    // The stored balance; 0 while none is stored (or it does not read as a number).
    static std::int32_t balance();
    // Takes `price` when the balance covers it and says so; a price above the balance, or below
    // 0, is refused and nothing is written. A price of 0 is always paid, writing nothing.
    static bool pay(std::int64_t price);
    // Adds `amount` (a loss when negative) to the balance.
    static void earn(std::int64_t amount);
    // A run's banking: the balance read when the run started plus the run's coins, whatever was
    // stored since.
    static void bank(std::int32_t balanceAtStart, std::int64_t runCoins);
};

} // namespace game
