#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/managers/notifications/ILocalNotificationProvider.h"

namespace vess::managers::notifications {

// The device's local-notification service behind the provider interface. The player opening a
// notification and the service's reports are dispatched again from the provider; nothing in the
// game listens to them yet.
class iOSAndroidLocalNotificationProvider final : public ILocalNotificationProvider {
public:
    iOSAndroidLocalNotificationProvider();
    ~iOSAndroidLocalNotificationProvider() override;

    void initialize() override;
    void send(const std::string& code, const Request& request) override;
    void cancel(const std::string& code) override;
    void dispose() override;

private:
    // Null where the device lacks the service, and once disposed.
    std::shared_ptr<platform::LocalNotificationService> service_;
    platform::ScopedListener selected_;
    platform::ScopedListener status_;
};

} // namespace vess::managers::notifications
