// The player's gold: a price is paid only from a balance that covers it, and no change wraps.
#include "game/run/Gold.h"
#include "engine/storage/MemoryPreferences.h"
#include "game/run/ProtectedPrefs.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace {

using game::Gold;
using game::ProtectedPrefs;

// The ends of the 32-bit range in which the gold is stored.
constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();

class GoldTest : public ::testing::Test {
protected:
    // The store is a member, so it exists before this body hands it over, and the destructor
    // detaches it before it is destroyed.
    GoldTest() { ProtectedPrefs::configure(store, "gold-device", testing_support::gameSettings().protectedStore); }
    ~GoldTest() override { ProtectedPrefs::unconfigure(); }

    // Stores `balance`, or leaves the gold missing.
    void start(std::optional<std::int32_t> balance) {
        // Clears what the previous row left, so that an absent balance really means a missing key
        // and not an old value.
        store.deleteAll();
        if (balance) ProtectedPrefs::SetInt("Coins", *balance);
    }
    std::optional<std::int32_t> stored() const {
        // Asks for the key first, since a plain read could not tell a missing balance from a
        // stored one.
        if (!ProtectedPrefs::HasKey("Coins")) return std::nullopt;
        return ProtectedPrefs::GetInt("Coins");
    }

    engine::MemoryPreferences store;
};

TEST_F(GoldTest, APriceIsPaidOnlyWhenTheBalanceCoversIt) {
    struct Case {
        std::optional<std::int32_t> balance;
        // Wider than the stored count, so a price one above the largest possible balance can be
        // written down and must be refused.
        std::int64_t price;
        bool paid;
        std::optional<std::int32_t> after;
    } cases[] = {
        {1000, 1000, true, 0},
        {999, 1000, false, 999},
        {std::nullopt, 1, false, std::nullopt}, // nothing stored: nothing written either
        {std::nullopt, 0, true, std::nullopt},
        {-5, 0, true, -5}, // free is free, whatever the balance
        {-5, 1, false, -5},
        {1000, -1, false, 1000}, // a negative price would pay the player
        {kMost, kMost, true, 0},
        {kMost, std::int64_t{kMost} + 1, false, kMost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.balance) + " paying " + std::to_string(c.price));
        start(c.balance);
        EXPECT_EQ(Gold::pay(c.price), c.paid);
        // Compares the store as well as the answer: a refused or free payment must leave it as it
        // was, including missing.
        EXPECT_EQ(stored(), c.after);
    }
}

TEST_F(GoldTest, EarningStopsAtTheLimitsOfTheStoredCount) {
    struct Case {
        std::optional<std::int32_t> balance;
        // Amounts are 64-bit too: 2 to the power of 40 exceeds the stored type by itself and still
        // ends at the maximum. Negative amounts are taken off, even below zero, as 5 - 10 = -5
        // shows, and stop at the minimum.
        std::int64_t amount;
        std::int32_t after;
    } cases[] = {
        {std::nullopt, 300, 300},
        {2147483600, 100, kMost},
        {-2147483600, -100, kLeast},
        {0, std::int64_t{1} << 40, kMost},
        {5, -10, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.balance) + " earning " + std::to_string(c.amount));
        // A missing balance counts as zero when earning, so the first row ends at 300.
        start(c.balance);
        Gold::earn(c.amount);
        EXPECT_EQ(Gold::balance(), c.after);
    }
}

} // namespace
