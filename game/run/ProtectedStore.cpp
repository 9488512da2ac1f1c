/*
 * Opens the database, wraps it in the retrying preferences and binds ProtectedPrefs to them for
 * the lifetime of the object.
 */
#include "game/run/ProtectedStore.h"

#include "engine/storage/DeviceIdentifier.h"
#include "game/run/ProtectedPrefs.h"

namespace game {

ProtectedStore::ProtectedStore(const Options& options, const ProtectedStoreSettings& settings, engine::Log& log)
    : settings_(settings), database_(options.dataFolder, log), preferences_(database_, log),
      deviceId_(options.deviceId ? *options.deviceId : engine::deviceIdentifier(options.dataFolder, log)) {
    ProtectedPrefs::configure(preferences_, deviceId_, settings_);
}

// This body runs before the members are destroyed, so ProtectedPrefs lets go of preferences_ while
// it still exists.
ProtectedStore::~ProtectedStore() { ProtectedPrefs::unconfigure(); }

} // namespace game
