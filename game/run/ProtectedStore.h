#pragma once
// The program's store for its whole run: the data folder's preferences database (taking the
// folder's single-instance lock), the device identifier and the protected-store settings, with
// ProtectedPrefs bound to them until it is destroyed. Open it before the World and let it outlive
// the World, so that components writing in their destroy step still reach the store.
#include "engine/core/Log.h"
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
        std::filesystem::path settingsFile = ProtectedStoreSettings::defaultFile();
    };

    // Throws std::runtime_error with one line: another instance on the folder, a settings file
    // that does not load, a database that can't be opened. `log` must outlive the store.
    ProtectedStore(const Options& options, engine::Log& log);
    ~ProtectedStore();
    ProtectedStore(const ProtectedStore&) = delete;
    ProtectedStore& operator=(const ProtectedStore&) = delete;

    engine::Preferences& preferences() { return preferences_; }
    const std::string& deviceId() const { return deviceId_; }

private:
    ProtectedStoreSettings settings_;
    engine::SqlitePreferences preferences_;
    std::string deviceId_;
};

} // namespace game
