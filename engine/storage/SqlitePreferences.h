#pragma once
// The player's preferences in one SQLite database file of the data folder. Every write is its own
// committed transaction in a write-ahead journal, so an acknowledged write survives the process
// being killed at any moment; save() also makes it survive a power cut. A batch (commit()) is one
// transaction: a kill before its commit record is in the journal leaves none of it.
//
// Opening takes the folder's InstanceLock (two players doing read-add-write on one store would
// lose gold). A damaged database file is moved aside with its journal, both kept as they were, and
// the store starts empty. A journal whose later writes SQLite could not read is copied aside with
// the database first, and the store goes on from the writes before the damage. A change that
// can't be written throws PreferencesWriteError.
#include "engine/core/Log.h"
#include "engine/storage/InstanceLock.h"
#include "engine/storage/Preferences.h"

#include <filesystem>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePreferences final : public Preferences {
public:
    // Throws std::runtime_error (one line) when the folder is locked by another process, the
    // database is a symbolic link or can't be written, or can't be opened for a reason other than
    // damage. `log` must outlive the store.
    SqlitePreferences(const std::filesystem::path& dataFolder, Log& log);
    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    std::optional<PreferenceValue> find(std::string_view name) const override;
    void set(std::string_view name, const PreferenceValue& value) override;
    bool hasKey(std::string_view name) const override;
    void deleteKey(std::string_view name) override;
    void deleteAll() override;
    void commit(const std::vector<PreferenceChange>& changes) override;
    void save() override;
    std::vector<PreferenceEntry> entries() const override;

    const std::filesystem::path& file() const { return file_; }
    // The open database, for other tables of the player's data (the local leaderboard's) that
    // share its file and its lock; valid while the store lives. Not for the preferences' table.
    sqlite3* connection() const { return db_; }

    static constexpr const char* kFileName = "preferences.sqlite";
    // An integer entry of the store in `dataFolder`, read without opening the store (no lock, no
    // repair, nothing created): empty where there is no such database, entry or integer, and while
    // a store holds the database.
    static std::optional<std::int32_t> peekInt(const std::filesystem::path& dataFolder, std::string_view name);

    // Test seam: called after a damaged database file is renamed and before its journal is, so
    // that a test can stop the process at the worst moment.
    static inline void (*afterDatabaseMovedAside)() = nullptr;

private:
    void open();
    // Empty when the file is sound; otherwise what is wrong with it.
    std::string checkIntegrity();
    void prepareSchema();
    // Renames the damaged file and its journal files, before the connection over them closes.
    void moveAside(const std::string& reason);
    // A journal SQLite would read only in part is copied aside with its database first.
    void keepDamagedJournal(const std::filesystem::path& journal, const std::string& damage);
    // Journal files without their database (a start stopped between the renames) go beside the
    // damaged database they came from.
    void keepOrphanedCompanions();
    void closeDatabase();
    // One change through the prepared statements; the SQLite result.
    int write(const PreferenceChange& change);
    // Rolls an unfinished batch back, so that no later write joins it, and throws.
    [[noreturn]] void failBatch(std::string_view action, int code);
    // The SQLite result with the system's error behind it.
    std::string cause(int code) const;
    void reportFailure(std::string_view action, int code) const;
    [[noreturn]] void failWrite(std::string_view action, int code) const;

    InstanceLock lock_;
    std::filesystem::path folder_;
    std::filesystem::path file_;
    Log& log_;
    bool journalKeptAside_ = false; // the journal's sound part is yet to go into the database
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* exists_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
    sqlite3_stmt* listAll_ = nullptr;
};

} // namespace engine
