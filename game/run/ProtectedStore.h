#pragma once
// The program's store for its whole run: the data folder's preferences database (taking the
// folder's single-instance lock), the device identifier and the protected-store settings, with
// ProtectedPrefs bound to them until it is destroyed. Open it before the World and let it outlive
// the World, so that components writing in their destroy step still reach the store.
//
// The game writes through preferences(): a change the disk refuses is kept and tried again with
// the next change and at exit (the end of this object), never dropped without a word.
#include "engine/core/Log.h"
#include "engine/storage/RetryingPreferences.h"
#include "engine/storage/SqlitePreferences.h"
#include "game/run/ProtectedStoreSettings.h"

#include <filesystem>
#include <optional>
#include <string>

namespace game {

class ProtectedStore {
public:
    struct Options {
        std::filesystem::path dataFolder;
        std::optional<std::string> deviceId; // replaces the machine's identifier
    };

    // Throws std::runtime_error with one line: another instance on the folder, a database that
    // can't be opened. `log` must outlive the store.
    // `settings`: the settings file's section (app/SettingsLoader).
    ProtectedStore(const Options& options, const ProtectedStoreSettings& settings, engine::Log& log);
    ~ProtectedStore();
    ProtectedStore(const ProtectedStore&) = delete;
    ProtectedStore& operator=(const ProtectedStore&) = delete;

    // The store ProtectedPrefs is bound to: changes never throw.
    engine::Preferences& preferences() { return preferences_; }
    // The database itself, whose changes throw when they fail: for tools that must report them.
    engine::SqlitePreferences& database() { return database_; }
    const std::string& deviceId() const { return deviceId_; }
    // Writes the changes the disk refused so far, at the end of the program; false (and a line
    // saying how many) when some are lost.
    bool finish() { return preferences_.finish(); }

private:
    ProtectedStoreSettings settings_;
    engine::SqlitePreferences database_;
    engine::RetryingPreferences preferences_;
    std::string deviceId_;
};

} // namespace game
