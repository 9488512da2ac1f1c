#include "engine/storage/SqlitePreferences.h"

#include "engine/storage/AsideName.h"
#include "engine/storage/JournalCheck.h"
#include "engine/storage/SavedFiles.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <stdexcept>
#include <unistd.h>

namespace engine {

namespace {

constexpr std::initializer_list<const char*> kCompanionSuffixes = {"-wal", "-shm"};

bool isCompanionName(const std::string& name) {
    for (const std::string suffix : kCompanionSuffixes) {
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            return true;
        }
    }
    return false;
}

// Damage, as opposed to a folder we may not write or a full disk: those must not cost the
// player the file, so they stop start-up instead.
bool isDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

class DamagedDatabase : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Resets the statement on every exit so it never holds a read transaction open.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

    void bindName(std::string_view name) {
        sqlite3_bind_text(statement_, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    }
    int step() { return sqlite3_step(statement_); }
    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_;
};

PreferenceValue columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return static_cast<std::int32_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        const int size = sqlite3_column_bytes(statement, column);
        return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
    }
    }
}

// The errno of the last failed file operation. SQLite keeps it per file: the journal's first,
// where a write fails on a full disk, then the database file's.
int lastSystemError(sqlite3* db) {
    if (!db) return 0;
    int error = 0;
    sqlite3_file* journal = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) == SQLITE_OK && journal &&
        journal->pMethods && journal->pMethods->xFileControl) {
        journal->pMethods->xFileControl(journal, SQLITE_FCNTL_LAST_ERRNO, &error);
    }
    if (error == 0) sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &error);
    return error != 0 ? error : sqlite3_system_errno(db);
}

void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void syncFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

SqlitePreferences::SqlitePreferences(const std::filesystem::path& dataFolder, Log& log)
    : lock_(dataFolder), folder_(dataFolder), file_(dataFolder / kFileName), log_(log) {
    keepOrphanedCompanions();
    try {
        try {
            open();
        } catch (const DamagedDatabase& damage) {
            // Renamed while still open: closing first would let SQLite write the journal into
            // the damaged file and delete the journal.
            moveAside(damage.what());
            closeDatabase();
            open();
        }
    } catch (...) {
        closeDatabase();
        throw;
    }
}

SqlitePreferences::~SqlitePreferences() { closeDatabase(); }

void SqlitePreferences::open() {
    // A link would have us write, even create a database, wherever it points.
    std::error_code ignored;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(file_, ignored))) {
        throw std::runtime_error("the preferences database " + file_.string() + " is a symbolic link (to " +
                                 std::filesystem::read_symlink(file_, ignored).string() +
                                 "); refusing to follow it: put the database file itself there");
    }
    for (const char* suffix : kCompanionSuffixes) {
        const std::filesystem::path companion = file_.string() + suffix;
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(companion, ignored))) {
            throw std::runtime_error("the preferences journal " + companion.string() +
                                     " is a symbolic link; refusing to follow it: remove the link");
        }
    }
    // The journal is made beside the database: SQLite would only say "readonly database"
    // (and a damaged one is kept aside there).
    if (::access(folder_.c_str(), W_OK) != 0) {
        throw std::runtime_error("cannot write in the data folder " + folder_.string() + ": " + std::strerror(errno) +
                                 "; the game needs it writable to keep progress");
    }
    const std::filesystem::path journal = file_.string() + "-wal";
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(file_, ignored)) &&
        std::filesystem::is_regular_file(std::filesystem::symlink_status(journal, ignored))) {
        if (std::string damage = journalDamage(journal); !damage.empty()) keepDamagedJournal(journal, damage);
    }
    // SQLite's no-follow refuses a link anywhere in the path, and a player's home may well be
    // behind one: the folder is resolved first, so that only the file itself must not be a link.
    std::error_code unresolved;
    const auto resolvedFolder = std::filesystem::canonical(folder_, unresolved);
    const auto openPath = unresolved ? file_ : resolvedFolder / kFileName;
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOFOLLOW;
    int code = sqlite3_open_v2(openPath.c_str(), &db_, flags, nullptr);
    if (code != SQLITE_OK) {
        std::string message = db_ ? cause(code) : sqlite3_errstr(code);
        closeDatabase();
        throw std::runtime_error("cannot open the preferences database " + file_.string() + ": " + message);
    }
    // SQLite quietly opens a file it may not write read-only; every later write would then fail.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        const int error = ::access(file_.c_str(), W_OK) == 0 ? EACCES : errno;
        throw std::runtime_error("cannot write the preferences database " + file_.string() + ": " +
                                 std::strerror(error) + "; the game needs it writable to keep progress");
    }
    // Until the file is known to be sound, closing must not copy the journal into it (nor then
    // delete the journal): both are kept as they are when the file turns out damaged.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Exclusive locking, set before the first read: the instance lock already keeps every other
    // process out, and holding the file's lock spares each call the shared-memory index and its
    // lock traffic (a third of a read).
    sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
    if (std::string damage = checkIntegrity(); !damage.empty()) throw DamagedDatabase(damage);
    prepareSchema();
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (journalKeptAside_) {
        // The damaged frames stay in the journal behind the new ones and would be found, and
        // kept aside, again on every start until a clean exit: the sound part goes into the
        // database now and the journal starts empty.
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        journalKeptAside_ = false;
    }
    savedFilesChanged(); // a new file, or one mended
}

std::string SqlitePreferences::checkIntegrity() {
    std::string problems;
    auto collect = [](void* out, int, char** values, char**) {
        std::string& text = *static_cast<std::string*>(out);
        const std::string row = values[0] ? values[0] : "";
        if (row != "ok") text += (text.empty() ? "" : "; ") + row;
        return 0;
    };
    const int code = sqlite3_exec(db_, "PRAGMA integrity_check", collect, &problems, nullptr);
    if (isDamage(code)) return sqlite3_errmsg(db_);
    if (code != SQLITE_OK) {
        throw std::runtime_error("cannot check the preferences database " + file_.string() + ": " + cause(code));
    }
    return problems.empty() ? std::string() : "integrity check: " + problems;
}

void SqlitePreferences::prepareSchema() {
    // WAL with synchronous=NORMAL: each commit is in the journal before the call returns, which
    // a killed process can't undo; the journal is synced to disk at checkpoints (save()).
    const char* setup = "PRAGMA journal_mode=WAL;"
                        "PRAGMA synchronous=NORMAL;"
                        "CREATE TABLE IF NOT EXISTS preferences (name TEXT PRIMARY KEY NOT NULL, value)"
                        " WITHOUT ROWID;";
    int code = sqlite3_exec(db_, setup, nullptr, nullptr, nullptr);
    if (isDamage(code)) throw DamagedDatabase(sqlite3_errmsg(db_));
    if (code != SQLITE_OK) {
        throw std::runtime_error("cannot prepare the preferences database " + file_.string() + ": " + cause(code));
    }
    struct Text {
        sqlite3_stmt** statement;
        const char* sql;
    };
    const Text statements[] = {
        {&select_, "SELECT value FROM preferences WHERE name = ?1"},
        {&exists_, "SELECT 1 FROM preferences WHERE name = ?1"},
        {&upsert_, "INSERT OR REPLACE INTO preferences (name, value) VALUES (?1, ?2)"},
        {&remove_, "DELETE FROM preferences WHERE name = ?1"},
        {&removeAll_, "DELETE FROM preferences"},
        {&listAll_, "SELECT name, value FROM preferences ORDER BY name"},
    };
    for (const Text& s : statements) {
        code = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.statement, nullptr);
        if (code != SQLITE_OK) {
            throw std::runtime_error("cannot prepare the preferences database " + file_.string() + ": " +
                                     sqlite3_errmsg(db_));
        }
    }
}

void SqlitePreferences::moveAside(const std::string& reason) {
    const auto aside = unusedAsideName(file_, kCompanionSuffixes);
    std::filesystem::rename(file_, aside); // throws with both paths when it can't: never delete
    if (afterDatabaseMovedAside) afterDatabaseMovedAside();
    // The journal belongs to the damaged file; replayed onto a new one it would corrupt that too.
    // Should the start stop before it is moved, keepOrphanedCompanions() finishes the move.
    // An empty one (made by this very connection) holds nothing and may stay.
    for (const char* suffix : kCompanionSuffixes) {
        const std::filesystem::path companion = file_.string() + suffix;
        std::error_code ignored;
        const auto status = std::filesystem::symlink_status(companion, ignored);
        if (!std::filesystem::exists(status)) continue;
        const bool empty =
            std::filesystem::is_regular_file(status) && std::filesystem::file_size(companion, ignored) == 0;
        if (!empty) std::filesystem::rename(companion, aside.string() + suffix);
    }
    syncFolder(folder_);
    savedFilesChanged();
    log_.error("the preferences database " + file_.string() + " is damaged (" + reason + "); moved it to " +
               aside.string() + " and started with an empty store");
}

void SqlitePreferences::keepDamagedJournal(const std::filesystem::path& journal, const std::string& damage) {
    // Copies: SQLite goes on from the writes before the damage, and will overwrite the rest.
    // The pair aside is the database as the journal applies to it, for whoever mends the journal.
    const auto aside = unusedAsideName(file_, kCompanionSuffixes);
    const std::filesystem::path asideJournal = aside.string() + "-wal";
    std::filesystem::copy_file(file_, aside); // throws with both paths when it can't
    std::filesystem::copy_file(journal, asideJournal);
    syncFile(aside);
    syncFile(asideJournal);
    syncFolder(folder_);
    savedFilesChanged();
    journalKeptAside_ = true;
    log_.error("the preferences journal " + journal.string() + " is damaged (" + damage +
               "); kept a copy of it with its database as " + asideJournal.string() + " and " + aside.string() +
               ", and went on with the writes before the damage");
}

void SqlitePreferences::keepOrphanedCompanions() {
    std::error_code ignored;
    if (std::filesystem::exists(std::filesystem::symlink_status(file_, ignored))) return;
    for (const char* suffix : kCompanionSuffixes) {
        const std::filesystem::path companion = file_.string() + suffix;
        if (!std::filesystem::exists(std::filesystem::symlink_status(companion, ignored))) continue;
        // The newest damaged database still without this companion is the one it was moved with.
        std::filesystem::path owner;
        const std::string asidePrefix = file_.filename().string() + ".damaged-";
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(asidePrefix, 0) != 0 || isCompanionName(name)) continue;
            if (std::filesystem::exists(std::filesystem::symlink_status(entry.path().string() + suffix, ignored))) {
                continue;
            }
            if (owner.empty() || name > owner.filename().string()) owner = entry.path();
        }
        const bool found = !owner.empty();
        if (!found) owner = unusedAsideName(file_, kCompanionSuffixes);
        const std::filesystem::path target = owner.string() + suffix;
        std::filesystem::rename(companion, target); // throws with both paths: never delete
        syncFolder(folder_);
        savedFilesChanged();
        log_.error("found " + companion.string() + " without its database (a start stopped while moving a damaged " +
                   "database aside); moved it to " + target.string() +
                   (found ? ", beside the database it belongs to" : ""));
    }
}

void SqlitePreferences::closeDatabase() {
    for (sqlite3_stmt** statement : {&select_, &exists_, &upsert_, &remove_, &removeAll_, &listAll_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

std::string SqlitePreferences::cause(int code) const {
    std::string text = sqlite3_errstr(code);
    // The system's reason ("File too large", "Read-only file system") says what to do about it.
    int error = lastSystemError(db_);
    // SQLite keeps no errno for a write the disk had no room for.
    if (error == 0 && (code & 0xff) == SQLITE_FULL) error = ENOSPC;
    if (error != 0) text += " (" + std::string(std::strerror(error)) + ")";
    return text;
}

void SqlitePreferences::reportFailure(std::string_view action, int code) const {
    log_.error("preferences: cannot " + std::string(action) + " in " + file_.string() + ": " + cause(code));
}

void SqlitePreferences::failWrite(std::string_view action, int code) const {
    throw PreferencesWriteError("cannot " + std::string(action) + " in " + file_.string() + ": " + cause(code));
}

std::optional<PreferenceValue> SqlitePreferences::find(std::string_view name) const {
    StatementUse use(select_);
    use.bindName(name);
    const int code = use.step();
    if (code == SQLITE_ROW) return columnValue(select_, 0);
    if (code != SQLITE_DONE) reportFailure("read an entry", code);
    return std::nullopt;
}

bool SqlitePreferences::hasKey(std::string_view name) const {
    StatementUse use(exists_);
    use.bindName(name);
    const int code = use.step();
    if (code != SQLITE_ROW && code != SQLITE_DONE) reportFailure("look up an entry", code);
    return code == SQLITE_ROW;
}

void SqlitePreferences::set(std::string_view name, const PreferenceValue& value) {
    const int code = write({std::string(name), value});
    if (code != SQLITE_DONE) failWrite("write an entry", code);
    savedFilesChanged();
}

int SqlitePreferences::write(const PreferenceChange& change) {
    StatementUse use(change.value ? upsert_ : remove_);
    use.bindName(change.name);
    if (!change.value) return use.step();
    if (const auto* i = std::get_if<std::int32_t>(&*change.value)) {
        sqlite3_bind_int(upsert_, 2, *i);
    } else if (const auto* f = std::get_if<float>(&*change.value)) {
        sqlite3_bind_double(upsert_, 2, *f);
    } else {
        const std::string& text = std::get<std::string>(*change.value);
        sqlite3_bind_text(upsert_, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return use.step();
}

void SqlitePreferences::deleteKey(std::string_view name) {
    StatementUse use(remove_);
    use.bindName(name);
    const int code = use.step();
    if (code != SQLITE_DONE) failWrite("delete an entry", code);
    savedFilesChanged();
}

void SqlitePreferences::deleteAll() {
    StatementUse use(removeAll_);
    const int code = use.step();
    if (code != SQLITE_DONE) failWrite("delete all entries", code);
    savedFilesChanged();
}

void SqlitePreferences::commit(const std::vector<PreferenceChange>& changes) {
    if (changes.empty()) return;
    // A single change is a transaction of its own already.
    if (changes.size() == 1) {
        const int code = write(changes.front());
        if (code != SQLITE_DONE) failWrite(changes.front().value ? "write an entry" : "delete an entry", code);
        savedFilesChanged();
        return;
    }
    int code = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) failWrite("begin a batch of changes", code);
    for (const PreferenceChange& change : changes) {
        code = write(change);
        if (code != SQLITE_DONE) failBatch("write a batch of changes", code);
    }
    code = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) failBatch("commit a batch of changes", code);
    savedFilesChanged();
}

void SqlitePreferences::failBatch(std::string_view action, int code) {
    // The cause is taken first: the rollback's own result would replace it.
    PreferencesWriteError error("cannot " + std::string(action) + " in " + file_.string() + ": " + cause(code));
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw error;
}

void SqlitePreferences::save() {
    // A full checkpoint syncs the journal, copies it into the database file and syncs that.
    const int code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    if (code != SQLITE_OK) failWrite("save the entries", code);
    // A newly made file also needs its folder entry on disk.
    syncFolder(folder_);
    savedFilesChanged();
}

std::vector<PreferenceEntry> SqlitePreferences::entries() const {
    std::vector<PreferenceEntry> all;
    StatementUse use(listAll_);
    int code;
    while ((code = use.step()) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(listAll_, 0));
        all.push_back({name ? name : "", columnValue(listAll_, 1)});
    }
    if (code != SQLITE_DONE) reportFailure("list the entries", code);
    return all;
}

std::optional<std::int32_t> SqlitePreferences::peekInt(const std::filesystem::path& dataFolder, std::string_view name) {
    const std::filesystem::path path = dataFolder / kFileName;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    sqlite3* db = nullptr;
    std::optional<std::int32_t> value;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE name = ?1", -1, &select, nullptr) ==
                SQLITE_OK &&
            sqlite3_bind_text(select, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
            sqlite3_step(select) == SQLITE_ROW && sqlite3_column_type(select, 0) == SQLITE_INTEGER) {
            const sqlite3_int64 stored = sqlite3_column_int64(select, 0);
            if (stored >= INT32_MIN && stored <= INT32_MAX) value = static_cast<std::int32_t>(stored);
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return value;
}

} // namespace engine
