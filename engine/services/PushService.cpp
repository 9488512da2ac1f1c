/*
 * Writes one info line for each call and keeps no state.
 */
#include "engine/services/PushService.h"

#include "engine/core/Log.h"

namespace engine {

void LocalPushNotifications::initialize(const std::string& applicationId) {
    log_.info("Push notifications initialised for application " + applicationId);
}

} // namespace engine
