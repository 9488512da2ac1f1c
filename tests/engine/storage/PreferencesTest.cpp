// The contract every preferences store keeps, run on the in-memory and the SQLite store alike.
#include "engine/core/Log.h"
#include "engine/storage/MemoryPreferences.h"
#include "engine/storage/SqlitePreferences.h"
#include "tests/engine/storage/TempFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

using engine::PreferenceValue;

// Members are destroyed from the last to the first, so the store goes while its log and folder
// still exist. The folder stays null for the in-memory store.
struct StoreUnderTest {
    std::unique_ptr<testing_support::TempFolder> folder;
    engine::Log log;
    std::unique_ptr<engine::Preferences> store;
};

using Factory = std::function<void(StoreUnderTest&)>;

// Each TEST_P below runs once per factory, with a new store every time.
class PreferencesContract : public ::testing::TestWithParam<Factory> {
protected:
    void SetUp() override {
        s.log.setStderr(false);
        GetParam()(s);
    }
    engine::Preferences& store() { return *s.store; }
    StoreUnderTest s;
};

TEST_P(PreferencesContract, TypedEntriesReadBackAndOtherTypesGiveTheFallback) {
    store().setInt("i", std::numeric_limits<std::int32_t>::min());
    store().setFloat("f", 0.1f);
    store().setString("s", "Grüße");
    // An empty string is a value of its own: the key exists and the fallback is not used.
    store().setString("empty", "");

    EXPECT_EQ(store().getInt("i"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store().getFloat("f"), 0.1f);
    EXPECT_EQ(store().getString("s"), "Grüße");
    EXPECT_TRUE(store().hasKey("empty"));
    EXPECT_EQ(store().getString("empty", "fallback"), "");

    // A value of another type is not converted: the integer "i" read as a float gives the fallback
    // 2.5.
    EXPECT_EQ(store().getInt("s", 7), 7);
    EXPECT_EQ(store().getFloat("i", 2.5f), 2.5f);
    EXPECT_EQ(store().getString("f", "x"), "x");
    EXPECT_EQ(store().getInt("missing", -1), -1);
    EXPECT_FALSE(store().hasKey("missing"));
    EXPECT_FALSE(store().hasKey("S")); // names are case-sensitive
}

TEST_P(PreferencesContract, WritesReplaceAcrossTypesAndDeletesRemove) {
    store().setInt("k", 1);
    store().setString("k", "now text");
    EXPECT_EQ(store().find("k"), PreferenceValue(std::string("now text")));

    store().setInt("a", 1);
    store().deleteKey("a");
    // Deleting a name that was never stored is no error.
    store().deleteKey("never there");
    EXPECT_FALSE(store().hasKey("a"));

    store().setInt("b", 2);
    // "k" was written first, yet "b" is listed first: entries come sorted by name.
    auto all = store().entries();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].name, "b");
    EXPECT_EQ(all[1].name, "k");

    store().deleteAll();
    EXPECT_TRUE(store().entries().empty());
    // Saving an emptied store must not throw.
    store().save();
}

// A batch's changes are made in their order: the last change of a name is what stays.
TEST_P(PreferencesContract, ABatchMakesItsChangesInOrder) {
    store().setInt("gone", 1);
    store().setInt("kept", 1);
    // "Coins" changes type within the batch, from 5 to text, and "added" is set, removed and set
    // again, so 3 stays. Applying the deletions before or after all the writes would give a
    // different result for one of the names.
    store().commit({{"Coins", PreferenceValue(5)},
                    {"gone", std::nullopt},
                    {"Coins", PreferenceValue(std::string("text"))},
                    {"added", PreferenceValue(2.5f)},
                    {"added", std::nullopt},
                    {"added", PreferenceValue(3)}});
    // An empty batch is allowed and changes nothing.
    store().commit({});
    EXPECT_EQ(store().find("Coins"), PreferenceValue(std::string("text")));
    EXPECT_FALSE(store().hasKey("gone"));
    EXPECT_EQ(store().getInt("kept"), 1);
    EXPECT_EQ(store().getInt("added"), 3);
}

// The name function goes by position, so the in-memory factory must stay first.
INSTANTIATE_TEST_SUITE_P(
    Stores, PreferencesContract,
    ::testing::Values([](StoreUnderTest& s) { s.store = std::make_unique<engine::MemoryPreferences>(); },
                      [](StoreUnderTest& s) {
                          // The folder is made first because the store needs its path, and is kept
                          // in the struct so that it outlives the store.
                          s.folder = std::make_unique<testing_support::TempFolder>();
                          s.store = std::make_unique<engine::SqlitePreferences>(s.folder->path(), s.log);
                      }),
    [](const auto& param) { return param.index == 0 ? "Memory" : "Sqlite"; });

} // namespace
