// A transaction of the protected store: its writes are read back while it is open, reach the store
// in one commit, and are gone when it ends without committing.
#include "game/run/ProtectedTransaction.h"
#include "game/run/ProtectedPrefs.h"
#include "tests/engine/storage/RecordingPreferences.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

namespace {

using game::ProtectedPrefs;
using game::ProtectedTransaction;

// Checks when changes made through ProtectedPrefs reach the underlying store. The fixture binds
// the class-wide ProtectedPrefs to a recording store, which counts single changes and notes the
// size of each batch. While a ProtectedTransaction is open, reads see the pending values and the
// store sees nothing; committing the outermost one delivers a single batch. The destructor unbinds
// ProtectedPrefs before the store member is destroyed.
class ProtectedTransactionTest : public ::testing::Test {
protected:
    ProtectedTransactionTest() {
        ProtectedPrefs::configure(store, "transaction-device", testing_support::gameSettings().protectedStore);
        ProtectedPrefs::SetInt("Coins", 100);
        ProtectedPrefs::SetInt("Potatos", 1);
        store.singleChanges = 0;
    }
    ~ProtectedTransactionTest() override { ProtectedPrefs::unconfigure(); }

    testing_support::RecordingPreferences store;
};

TEST_F(ProtectedTransactionTest, ItsWritesAreReadBackAndReachTheStoreInOneCommit) {
    ProtectedTransaction purchase;
    ProtectedPrefs::SetInt("Coins", 40);
    // Reads the pending 40, not the stored 100, so the result is 30; the stored value would have
    // given 90.
    ProtectedPrefs::SetInt("Coins", ProtectedPrefs::GetInt("Coins") - 10);
    ProtectedPrefs::DeleteKey("Potatos");
    ProtectedPrefs::SetString("m_LvL", "1");
    EXPECT_EQ(ProtectedPrefs::GetInt("Coins"), 30);
    EXPECT_FALSE(ProtectedPrefs::HasKey("Potatos"));
    EXPECT_TRUE(ProtectedPrefs::HasKey("m_LvL"));
    EXPECT_TRUE(store.batches.empty());
    EXPECT_EQ(store.singleChanges, 0);

    purchase.commit();
    // One batch of four changes: Coins twice, the deletion of Potatos and m_LvL. Two writes to one
    // key are not merged.
    EXPECT_EQ(store.batches, std::vector<std::size_t>{4});
    EXPECT_EQ(store.singleChanges, 0);
    EXPECT_EQ(ProtectedPrefs::GetInt("Coins"), 30);
    EXPECT_FALSE(ProtectedPrefs::HasKey("Potatos"));
    EXPECT_EQ(ProtectedPrefs::GetInt("m_LvL"), 1);
    ProtectedPrefs::SetInt("Mute", 1); // on its own again
    // `purchase` is still in scope, but its commit ended the transaction, so this write goes
    // straight to the store.
    EXPECT_EQ(store.singleChanges, 1);
}

// Nested transactions: what an inner one drops is gone, what it commits waits for the outer one.
TEST_F(ProtectedTransactionTest, EndedWithoutCommitItsWritesAreGone) {
    // Each case starts at Coins 100 and Potatos 1; the outer transaction writes Coins 1 and the
    // inner one Potatos 2. In the third row the inner commit is lost together with the outer
    // transaction.
    struct Case {
        const char* name;
        bool innerCommits, outerCommits;
        int coins, potatos;
    } cases[] = {
        {"both commit", true, true, 1, 2},
        {"the inner one drops", false, true, 1, 1},
        {"the outer one drops", true, false, 100, 1},
        {"both drop", false, false, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProtectedPrefs::SetInt("Coins", 100);
        ProtectedPrefs::SetInt("Potatos", 1);
        store.batches.clear();
        {
            ProtectedTransaction outer;
            ProtectedPrefs::SetInt("Coins", 1);
            {
                ProtectedTransaction inner;
                ProtectedPrefs::SetInt("Potatos", 2);
                if (c.innerCommits) inner.commit();
            }
            // The inner transaction has ended but the outer one is open, so a committed 2 is
            // visible here before it is stored.
            EXPECT_EQ(ProtectedPrefs::GetInt("Potatos"), c.innerCommits ? 2 : 1);
            EXPECT_TRUE(store.batches.empty()) << "written before the outer transaction ended";
            if (c.outerCommits) outer.commit();
        }
        EXPECT_EQ(ProtectedPrefs::GetInt("Coins"), c.coins);
        EXPECT_EQ(ProtectedPrefs::GetInt("Potatos"), c.potatos);
        EXPECT_EQ(store.batches.size(), c.outerCommits ? 1u : 0u);
    }
}

} // namespace
