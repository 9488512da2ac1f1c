// The database file of the preferences: durability, damage and the single-instance rule.
#include "engine/storage/SqlitePreferences.h"
#include "engine/core/Log.h"
#include "tests/engine/storage/FileSizeLimit.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/FileText.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class SqlitePreferencesTest : public ::testing::Test {
protected:
    SqlitePreferencesTest() { log.setStderr(false); }
    fs::path databaseFile() const { return folder.path() / engine::SqlitePreferences::kFileName; }
    std::vector<fs::path> movedAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            if (entry.path().filename().string().find(".damaged-") != std::string::npos) found.push_back(entry.path());
        }
        return found;
    }

    testing_support::TempFolder folder;
    engine::Log log;
};

TEST_F(SqlitePreferencesTest, EntriesSurviveClosingAndReopening) {
    {
        engine::SqlitePreferences store(folder.path(), log);
        store.setInt("Coins", 1500);
        store.setFloat("HighScore", 12.5f);
        store.setString("Name", "Grüße");
        store.save();
    }
    engine::SqlitePreferences store(folder.path(), log);
    EXPECT_EQ(store.getInt("Coins"), 1500);
    EXPECT_EQ(store.getFloat("HighScore"), 12.5f);
    EXPECT_EQ(store.getString("Name"), "Grüße");
}

TEST_F(SqlitePreferencesTest, AnIntegerEntryCanBePeekedAtWithoutOpeningTheStore) {
    EXPECT_EQ(engine::SqlitePreferences::peekInt(folder.path(), "Coins"), std::nullopt) << "no database yet";
    EXPECT_FALSE(fs::exists(databaseFile())) << "and peeking makes none";
    {
        engine::SqlitePreferences store(folder.path(), log);
        store.setInt("Coins", 1500);
        store.setString("Name", "7");
        store.save();
    }
    EXPECT_EQ(engine::SqlitePreferences::peekInt(folder.path(), "Coins"), 1500);
    EXPECT_EQ(engine::SqlitePreferences::peekInt(folder.path(), "Name"), std::nullopt) << "not an integer";
    EXPECT_EQ(engine::SqlitePreferences::peekInt(folder.path(), "Missing"), std::nullopt);
    engine::SqlitePreferences again(folder.path(), log);
    EXPECT_EQ(again.getInt("Coins"), 1500) << "the store opens as before";
}

// The child acknowledges its write through a pipe and is then killed without any chance to
// close or flush: the write must already be committed.
TEST_F(SqlitePreferencesTest, AnAcknowledgedWriteSurvivesSigkill) {
    int ack[2];
    ASSERT_EQ(::pipe(ack), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ack[0]);
        engine::SqlitePreferences store(folder.path(), log);
        store.setInt("Coins", 4242);
        store.setString("LastGift", "today");
        const char done = 'w';
        if (::write(ack[1], &done, 1) != 1) ::_exit(3);
        for (;;) ::pause();
    }
    ::close(ack[1]);
    char done = 0;
    ASSERT_EQ(::read(ack[0], &done, 1), 1);
    ::close(ack[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    engine::SqlitePreferences store(folder.path(), log); // the child's lock went with it
    EXPECT_EQ(store.getInt("Coins"), 4242);
    EXPECT_EQ(store.getString("LastGift"), "today");
}

TEST_F(SqlitePreferencesTest, ASecondInstanceOnTheFolderIsRefused) {
    engine::SqlitePreferences first(folder.path(), log);
    try {
        engine::SqlitePreferences second(folder.path(), log);
        FAIL() << "a second store opened on a locked folder";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("another Lane Runner is already running on the data folder " + folder.path().string()),
                  std::string::npos)
            << message;
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
    first.setInt("still", 1);
    EXPECT_EQ(first.getInt("still"), 1);
}

// Page 2 of a database with a few hundred entries is a b-tree page; garbage there keeps the
// header valid (the file opens) but fails the integrity check.
void damagePageTwo(const fs::path& file) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(4096 + 8);
    const std::string garbage(512, '\x5a');
    f.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
}

TEST_F(SqlitePreferencesTest, ADamagedDatabaseIsMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"not a database",
         [](const fs::path& file) { std::ofstream(file) << "these are not the pages you are looking for\n"; }},
        {"failing the integrity check",
         [this](const fs::path& file) {
             {
                 engine::SqlitePreferences store(folder.path(), log);
                 for (int i = 0; i < 400; ++i) store.setString("key" + std::to_string(i), std::string(40, 'v'));
             }
             damagePageTwo(file);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& aside : movedAside()) fs::remove(aside);
        fs::remove(databaseFile());
        c.damage(databaseFile());
        const std::string damagedBytes = testing_support::fileText(databaseFile());

        engine::LogCapture capture(log);
        engine::SqlitePreferences store(folder.path(), log);

        EXPECT_TRUE(store.entries().empty());
        const auto aside = movedAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(testing_support::fileText(aside[0]), damagedBytes); // kept as it was
        ASSERT_EQ(capture.errors.size(), 1u);
        EXPECT_NE(capture.errors[0].find(databaseFile().string() + " is damaged"), std::string::npos);
        EXPECT_NE(capture.errors[0].find("moved it to " + aside[0].string()), std::string::npos);
        store.setInt("fresh", 1);
        EXPECT_EQ(store.getInt("fresh"), 1);
    }
}

// No file may grow, as on a full disk: every change is refused with the file and the cause, and
// the store keeps what it had.
TEST_F(SqlitePreferencesTest, AChangeThatCannotBeWrittenThrowsNamingTheFileAndTheCause) {
    {
        engine::SqlitePreferences store(folder.path(), log);
        store.setInt("Coins", 1000);
    }
    const std::pair<const char*, std::function<void(engine::Preferences&)>> changes[] = {
        {"set", [](engine::Preferences& store) { store.setInt("Coins", 2000); }},
        {"delete", [](engine::Preferences& store) { store.deleteKey("Coins"); }},
        {"delete all", [](engine::Preferences& store) { store.deleteAll(); }},
        {"batch",
         [](engine::Preferences& store) {
             store.commit({{"Potatos", 4}, {"Coins", 2000}});
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        engine::SqlitePreferences store(folder.path(), log);
        try {
            testing_support::FileSizeLimit full(0);
            change(store);
            FAIL() << "the change was reported as made";
        } catch (const engine::PreferencesWriteError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(databaseFile().string()), std::string::npos) << message;
            EXPECT_NE(message.find("File too large"), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos);
        }
        EXPECT_EQ(store.getInt("Coins"), 1000);
        EXPECT_FALSE(store.hasKey("Potatos"));
    }
}

// A refused batch is rolled back: the writes after it are their own commits, not part of a
// transaction left open that the next start would never see.
TEST_F(SqlitePreferencesTest, ARefusedBatchLeavesNothingOpenBehindIt) {
    {
        engine::SqlitePreferences store(folder.path(), log);
        store.setInt("Coins", 1000);
        {
            testing_support::FileSizeLimit full(0);
            EXPECT_THROW(store.commit({{"m_LvL", 1}, {"Coins", 0}}), engine::PreferencesWriteError);
        }
        store.commit({{"Potatos", 2}, {"Coins", 500}});
        store.setInt("Mute", 1);
        EXPECT_EQ(store.getInt("Coins"), 500);
        // The files as a kill would leave them now, while the store is open: only what was
        // committed is in them.
        const fs::path copy = folder.path() / "copy";
        fs::create_directory(copy);
        for (const char* name : {"preferences.sqlite", "preferences.sqlite-wal"}) {
            if (fs::exists(folder.path() / name)) fs::copy_file(folder.path() / name, copy / name);
        }
        engine::SqlitePreferences afterwards(copy, log);
        EXPECT_EQ(afterwards.getInt("Coins"), 500);
        EXPECT_EQ(afterwards.getInt("Potatos"), 2);
        EXPECT_EQ(afterwards.getInt("Mute"), 1);
        EXPECT_FALSE(afterwards.hasKey("m_LvL"));
    }
}

// A link would make the store write wherever it points, even create a database there.
TEST_F(SqlitePreferencesTest, ADatabasePathThatIsASymbolicLinkIsRefused) {
    const auto elsewhere = folder.path() / "elsewhere";
    fs::create_directory(elsewhere);
    {
        engine::SqlitePreferences store(elsewhere, log);
        store.setInt("Coins", 5);
    }
    for (const fs::path& target : {elsewhere / "missing.sqlite", elsewhere / engine::SqlitePreferences::kFileName}) {
        SCOPED_TRACE(target.string());
        fs::remove(databaseFile());
        fs::create_symlink(target, databaseFile());
        const bool targetExisted = fs::exists(target);
        try {
            engine::SqlitePreferences store(folder.path(), log);
            ADD_FAILURE() << "opened through the link";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(databaseFile().string() + " is a symbolic link"), std::string::npos) << message;
        }
        EXPECT_EQ(fs::exists(target), targetExisted);
        EXPECT_TRUE(movedAside().empty());
    }
}

// Only the database file must not be a link: a home folder or a data folder behind one is the
// player's own setup, and the saves must be found through it.
TEST_F(SqlitePreferencesTest, AFolderReachedThroughASymbolicLinkOpens) {
    const auto real = folder.path() / "real";
    fs::create_directories(real / "data");
    {
        engine::SqlitePreferences store(real / "data", log);
        store.setInt("Coins", 77);
    }
    fs::create_directory_symlink(real, folder.path() / "home-link");
    fs::create_directory_symlink(real / "data", folder.path() / "data-link");
    for (const fs::path& through :
         {folder.path() / "home-link" / "data", folder.path() / "data-link", fs::path("home-link/../home-link/data")}) {
        SCOPED_TRACE(through.string());
        const auto previous = fs::current_path();
        fs::current_path(folder.path()); // the relative case
        engine::SqlitePreferences store(through, log);
        fs::current_path(previous);
        EXPECT_EQ(store.getInt("Coins"), 77);
        store.setInt("Gems", 3);
        EXPECT_EQ(store.getInt("Gems"), 3);
    }
}

// What opening the store says when run as a user who may not write (root may write anything, so
// a child drops to nobody); "opened" when it opens.
std::string openAsNobody(const fs::path& folder, engine::Log& log) {
    int report[2];
    if (::pipe(report) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        std::string message = "opened";
        try {
            engine::SqlitePreferences store(folder, log);
        } catch (const std::runtime_error& e) {
            message = e.what();
        }
        const bool sent = ::write(report[1], message.data(), message.size()) == static_cast<ssize_t>(message.size());
        ::_exit(sent ? 0 : 4);
    }
    ::close(report[1]);
    std::string message;
    char buffer[512];
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<std::size_t>(n));
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? message : "the child failed";
}

// A file or a folder the game may not write stops the start with the one that is the cause: a
// read-only folder leaves the database writable, but the journal can't be made beside it.
TEST_F(SqlitePreferencesTest, ADatabaseOrFolderThatCannotBeWrittenStopsNamingItAndTheCause) {
    constexpr auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    constexpr auto readOnlyFolder = readOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    const auto data = folder.path() / "data";
    struct Case {
        const char* what;
        bool withDatabase;
        fs::perms databasePerms, folderPerms;
        std::string says;
    };
    const Case cases[] = {
        {"read-only database", true, readOnly, fs::perms::all,
         "cannot write the preferences database " + (data / engine::SqlitePreferences::kFileName).string() +
             ": Permission denied; the game needs it writable to keep progress"},
        {"read-only folder", true, fs::perms::all, readOnlyFolder,
         "cannot write in the data folder " + data.string() +
             ": Permission denied; the game needs it writable to keep progress"},
        {"read-only empty folder", false, fs::perms::all, readOnlyFolder,
         "cannot write in the data folder " + data.string() +
             ": Permission denied; the game needs it writable to keep progress"},
    };
    fs::permissions(folder.path(), fs::perms::all);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (fs::exists(data)) fs::permissions(data, fs::perms::all);
        fs::remove_all(data);
        fs::create_directory(data);
        if (c.withDatabase) {
            {
                engine::SqlitePreferences store(data, log);
                store.setInt("Coins", 5);
            }
            fs::permissions(data / engine::SqlitePreferences::kFileName, c.databasePerms);
            fs::permissions(data / engine::InstanceLock::kFileName, fs::perms::all);
        }
        fs::permissions(data, c.folderPerms);
        EXPECT_EQ(openAsNobody(data, log), c.says);
        fs::permissions(data, fs::perms::all);
        for (const auto& entry : fs::directory_iterator(data)) {
            EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
        }
    }
}

// Runs `work` in a child process, then kills it without a chance to clean up. False when the
// child died before `work` was done.
bool killAfter(const std::function<void()>& work) {
    int ack[2];
    if (::pipe(ack) != 0) return false;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ack[0]);
        work();
        const char done = 'w';
        if (::write(ack[1], &done, 1) != 1) ::_exit(3);
        for (;;) ::pause();
    }
    ::close(ack[1]);
    char done = 0;
    const bool acknowledged = ::read(ack[0], &done, 1) == 1;
    ::close(ack[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return acknowledged;
}

// Leaves a database of a few hundred entries whose journal holds `writes` acknowledged writes of
// Coins (1, 2, ...) that a killed process left there.
void leaveJournalledWrites(const fs::path& folder, engine::Log& log, int writes) {
    {
        engine::SqlitePreferences store(folder, log);
        for (int i = 0; i < 400; ++i) store.setString("key" + std::to_string(i), std::string(40, 'v'));
        store.setInt("Coins", 0);
    }
    const bool written = killAfter([&] {
        auto* store = new engine::SqlitePreferences(folder, log); // open when killed
        for (int coins = 1; coins <= writes; ++coins) store->setInt("Coins", coins);
    });
    EXPECT_TRUE(written);
}

void overwrite(const fs::path& file, std::streamoff at, std::size_t bytes) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(at);
    const std::string garbage(bytes, '\x5a');
    f.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
}

// SQLite drops every frame after a bad one; the journal is kept, with the database it applies
// to, before that happens, and the store goes on from the writes before the damage. A journal
// that a restart left with older frames behind its last write is sound.
TEST_F(SqlitePreferencesTest, ADamagedJournalIsKeptAsideWithItsDatabaseAndSaidSo) {
    constexpr std::streamoff kFrame = 24 + 4096;
    struct Case {
        const char* what;
        int writes;
        std::function<void(const fs::path&)> damage;
        int coinsAfter;
        bool damaged;
    };
    const Case cases[] = {
        {"sound", 97, [](const fs::path&) {}, 97, false},
        {"a frame in the middle", 97, [&](const fs::path& wal) { overwrite(wal, 32 + 37 * kFrame + 24 + 100, 64); }, 37,
         true},
        {"a frame header in the middle", 97, [&](const fs::path& wal) { overwrite(wal, 32 + 37 * kFrame, 24); }, 37,
         true},
        {"the header", 97, [](const fs::path& wal) { overwrite(wal, 0, 32); }, 0, true},
        {"restarted after a checkpoint, older frames behind", 1100, [](const fs::path&) {}, 1100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove(entry.path());
        leaveJournalledWrites(folder.path(), log, c.writes);
        const fs::path journal = databaseFile().string() + "-wal";
        c.damage(journal);
        const std::string databaseBytes = testing_support::fileText(databaseFile());
        const std::string journalBytes = testing_support::fileText(journal);

        engine::LogCapture capture(log);
        engine::SqlitePreferences store(folder.path(), log);
        EXPECT_EQ(store.getInt("Coins", -1), c.coinsAfter);
        const auto aside = movedAside();
        if (!c.damaged) {
            EXPECT_TRUE(aside.empty());
            EXPECT_TRUE(capture.errors.empty());
            continue;
        }
        ASSERT_EQ(aside.size(), 2u);
        const fs::path asideDatabase = aside[0].string().size() < aside[1].string().size() ? aside[0] : aside[1];
        EXPECT_EQ(testing_support::fileText(asideDatabase), databaseBytes);
        EXPECT_EQ(testing_support::fileText(asideDatabase.string() + "-wal"), journalBytes);
        ASSERT_EQ(capture.errors.size(), 1u);
        EXPECT_NE(capture.errors[0].find("the preferences journal " + journal.string() + " is damaged"),
                  std::string::npos)
            << capture.errors[0];
        EXPECT_NE(capture.errors[0].find(asideDatabase.string() + "-wal"), std::string::npos) << capture.errors[0];
        // Its sound part is in the database, so the damage is not found again on the next start.
        EXPECT_EQ(fs::file_size(journal), 0u);
        store.setInt("Coins", 98);
        EXPECT_EQ(store.getInt("Coins"), 98);
    }
}

// A database of a few hundred entries whose journal holds 97 acknowledged writes that a killed
// process left there, and whose last page (outside the journal) is damaged.
class DamagedJournalledDatabase : public SqlitePreferencesTest {
protected:
    DamagedJournalledDatabase() {
        leaveJournalledWrites(folder.path(), log, 97);
        overwrite(databaseFile(), static_cast<std::streamoff>(fs::file_size(databaseFile()) - 4096 + 8), 512);
        damagedBytes = testing_support::fileText(databaseFile());
        journalBytes = testing_support::fileText(journalFile());
    }

    fs::path journalFile() const { return databaseFile().string() + "-wal"; }

    // The database and its journal, aside under one name, exactly as they were.
    void expectKeptTogetherUntouched() {
        const auto aside = movedAside();
        ASSERT_EQ(aside.size(), 2u);
        const fs::path database = aside[0].string().size() < aside[1].string().size() ? aside[0] : aside[1];
        EXPECT_EQ(testing_support::fileText(database), damagedBytes);
        EXPECT_EQ(testing_support::fileText(database.string() + "-wal"), journalBytes);
    }

    std::string damagedBytes;
    std::string journalBytes;
};

TEST_F(DamagedJournalledDatabase, IsMovedAsideWithItsJournalTouchingNeither) {
    ASSERT_GT(journalBytes.size(), 97u * 4096);
    {
        engine::SqlitePreferences store(folder.path(), log);
        EXPECT_TRUE(store.entries().empty());
    }
    expectKeptTogetherUntouched();
}

// The start is killed between moving the database and moving its journal; the next start finds
// the journal alone and puts it beside its database.
TEST_F(DamagedJournalledDatabase, AJournalLeftAloneByACrashIsKeptWithItsDatabase) {
    const bool survived = killAfter([this] {
        engine::SqlitePreferences::afterDatabaseMovedAside = [] { ::raise(SIGKILL); };
        engine::SqlitePreferences store(folder.path(), log);
    });
    ASSERT_FALSE(survived);
    ASSERT_FALSE(fs::exists(databaseFile()));
    ASSERT_TRUE(fs::exists(journalFile()));

    engine::LogCapture capture(log);
    {
        engine::SqlitePreferences store(folder.path(), log);
        EXPECT_TRUE(store.entries().empty());
    }
    expectKeptTogetherUntouched();
    ASSERT_EQ(capture.errors.size(), 1u);
    EXPECT_NE(capture.errors[0].find(journalFile().string()), std::string::npos) << capture.errors[0];
}

TEST_F(SqlitePreferencesTest, AnUnopenableDatabaseStopsInsteadOfBeingMovedAside) {
    fs::create_directory(databaseFile()); // neither damage nor ours to move
    EXPECT_THROW(engine::SqlitePreferences(folder.path(), log), std::runtime_error);
    EXPECT_TRUE(fs::is_directory(databaseFile()));
    EXPECT_TRUE(movedAside().empty());
}

} // namespace
