#pragma once
// The push-notification service as the game uses it: initialised once with the application
// identifier (world.system<PushService>()). The local service only records the initialisation in
// the log; a real one registers the device.
#include "engine/core/System.h"

#include <memory>
#include <string>

namespace engine {

class Log;

class PushNotifications {
public:
    virtual ~PushNotifications() = default;
    virtual void initialize(const std::string& applicationId) = 0;
};

class LocalPushNotifications final : public PushNotifications {
public:
    explicit LocalPushNotifications(Log& log) : log_(log) {}
    // Logs "Push notifications initialised for application ID".
    void initialize(const std::string& applicationId) override;

private:
    Log& log_;
};

class PushService : public System {
public:
    explicit PushService(std::unique_ptr<PushNotifications> service) : service_(std::move(service)) {}
    void initialize(const std::string& applicationId) { service_->initialize(applicationId); }

private:
    std::unique_ptr<PushNotifications> service_;
};

} // namespace engine
