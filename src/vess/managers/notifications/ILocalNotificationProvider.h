#pragma once

#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/extensions/LocalNotificationService.h"

namespace vess::managers::notifications {

// What the notification manager hands its scheduled requests to.
class ILocalNotificationProvider : public platform::EventDispatcher {
public:
    using Request = platform::LocalNotificationService::Request;

    virtual void initialize() = 0;
    // A request under a code already scheduled replaces it.
    virtual void send(const std::string& code, const Request& request) = 0;
    virtual void cancel(const std::string& code) = 0;
    // Releases the device service; later calls do nothing.
    virtual void dispose() = 0;
};

} // namespace vess::managers::notifications
