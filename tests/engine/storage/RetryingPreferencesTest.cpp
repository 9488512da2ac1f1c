// Changes the database could not take are kept, read back, tried again and reported once.
#include "engine/storage/RetryingPreferences.h"
#include "engine/core/Log.h"
#include "engine/storage/SqlitePreferences.h"
#include "tests/engine/storage/FileSizeLimit.h"
#include "tests/engine/storage/RecordingPreferences.h"
#include "tests/engine/storage/TempFolder.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

class RetryingPreferencesTest : public ::testing::Test {
protected:
    // The seeding store is closed when the constructor ends, before a test opens its own on the
    // same folder.
    RetryingPreferencesTest() {
        log.setStderr(false);
        engine::SqlitePreferences store(folder.path(), log);
        store.setInt("Coins", 1000);
        store.setInt("Potatos", 3);
    }
    std::string databaseFile() const { return (folder.path() / engine::SqlitePreferences::kFileName).string(); }
    // What a later launch finds.
    std::optional<engine::PreferenceValue> storedAfterwards(std::string_view name) {
        // Opens a new store, so it sees only what reached the file; the tests call it after their
        // own stores are gone.
        engine::SqlitePreferences store(folder.path(), log);
        return store.find(name);
    }

    testing_support::TempFolder folder;
    engine::Log log;
};

TEST_F(RetryingPreferencesTest, AFailedChangeIsKeptReadBackLoggedOnceAndWrittenWithTheNextWrite) {
    engine::LogCapture capture(log);
    {
        // The database is declared before the retrying store that writes to it, so it is still
        // open when that store is destroyed.
        engine::SqlitePreferences database(folder.path(), log);
        engine::RetryingPreferences store(database, log);
        {
            // With a limit of 0 bytes no file can grow. The limit ends with this block, before
            // "Mute" is set.
            testing_support::FileSizeLimit full(0);
            store.setInt("Coins", 2000);
            store.deleteKey("Potatos");
            store.setInt("HighScore", 64);
            // Reads are answered from the kept changes first: "Potatos" counts as deleted although
            // the database still has it.
            EXPECT_EQ(store.getInt("Coins"), 2000);
            EXPECT_FALSE(store.hasKey("Potatos"));
            EXPECT_EQ(store.getInt("HighScore"), 64);
            // Three changes failed, but only the first is logged.
            ASSERT_EQ(capture.errors.size(), 1u);
            EXPECT_NE(capture.errors[0].find(databaseFile()), std::string::npos) << capture.errors[0];
            EXPECT_NE(capture.errors[0].find("File too large"), std::string::npos) << capture.errors[0];
            EXPECT_EQ(database.getInt("Coins"), 1000); // not written yet
        }
        // The first write that succeeds takes the three kept changes along.
        store.setInt("Mute", 1);
        EXPECT_EQ(database.getInt("Coins"), 2000);
        EXPECT_FALSE(database.hasKey("Potatos"));
        EXPECT_EQ(database.getInt("HighScore"), 64);
    }
    EXPECT_EQ(storedAfterwards("Coins"), engine::PreferenceValue(2000));
    EXPECT_EQ(storedAfterwards("Mute"), engine::PreferenceValue(1));
    EXPECT_EQ(capture.errors.size(), 1u);
}

TEST_F(RetryingPreferencesTest, KeptChangesAreWrittenAtExitOrReportedLost) {
    // The order of the runs matters: the first leaves 3000 in the file, which the second, unable
    // to write its 4000, must leave untouched.
    for (const bool diskFreedBeforeExit : {true, false}) {
        SCOPED_TRACE(diskFreedBeforeExit ? "disk freed before exit" : "disk still full at exit");
        engine::LogCapture capture(log);
        {
            engine::SqlitePreferences database(folder.path(), log);
            // Declared after the database, so that it can open, and before the store, so that in
            // the second run the limit still holds while the store is destroyed and tries its last
            // write.
            std::optional<testing_support::FileSizeLimit> full(std::in_place, 0);
            engine::RetryingPreferences store(database, log);
            store.deleteAll();
            store.setInt("Coins", diskFreedBeforeExit ? 3000 : 4000);
            if (diskFreedBeforeExit) full.reset();
        }
        if (diskFreedBeforeExit) {
            EXPECT_EQ(storedAfterwards("Coins"), engine::PreferenceValue(3000));
            EXPECT_FALSE(storedAfterwards("Potatos"));
            EXPECT_EQ(capture.errors.size(), 1u);
        } else {
            EXPECT_EQ(storedAfterwards("Coins"), engine::PreferenceValue(3000));
            // One line for the first refusal and one at exit for the loss; the capture is new in
            // each run.
            ASSERT_EQ(capture.errors.size(), 2u);
            EXPECT_NE(capture.errors[1].find("lost"), std::string::npos) << capture.errors[1];
            EXPECT_NE(capture.errors[1].find(databaseFile()), std::string::npos) << capture.errors[1];
        }
    }
}

// A refused purchase must not land half: its changes wait together and go in one batch.
TEST_F(RetryingPreferencesTest, ARefusedBatchIsKeptWholeAndWrittenInOneBatch) {
    testing_support::RecordingPreferences database;
    database.setInt("Coins", 1000);
    // Set only after the seeding, which would otherwise be refused too.
    database.refusing = true;
    engine::RetryingPreferences store(database, log);
    store.commit({{"m_LvL", 1}, {"Coins", 0}});
    store.setInt("Mute", 1);
    EXPECT_EQ(store.getInt("m_LvL"), 1);
    EXPECT_EQ(store.getInt("Coins"), 0);
    // The store already answers with the new values while nothing of the batch has reached the
    // database.
    EXPECT_EQ(database.memory.getInt("Coins"), 1000);
    EXPECT_FALSE(database.memory.hasKey("m_LvL"));

    database.refusing = false;
    store.deleteKey("Potatos");
    // The two changes of the batch, "Mute" and this deletion make 4. Refused batches are not
    // recorded, so a single entry means that everything went in one commit.
    EXPECT_EQ(database.batches, std::vector<std::size_t>{4});
    EXPECT_EQ(database.memory.getInt("m_LvL"), 1);
    EXPECT_EQ(database.memory.getInt("Coins"), 0);
    EXPECT_EQ(database.memory.getInt("Mute"), 1);
    EXPECT_FALSE(store.hasKeptChanges());
}

} // namespace
