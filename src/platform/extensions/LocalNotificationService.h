#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"

namespace platform {

// The device's local notifications: requests scheduled under a code of the caller's, replaced by
// a later request under the same code, removed by a cancel of the code. A device without the
// service (the desktop) makes none. Dispatches SELECTED when the player opens a notification and
// STATUS for the service's own reports.
class LocalNotificationService : public EventDispatcher {
public:
    static constexpr const char* SELECTED = "notificationSelected";
    static constexpr const char* STATUS = "status";

    struct Request {
        std::string body;
        // Seconds since the epoch.
        std::int64_t fireTime = 0;
        amf::Value actionData;
        bool removeWhenSelected = true;
    };

    virtual void schedule(const std::string& code, const Request& request) = 0;
    virtual void cancel(const std::string& code) = 0;

    using Maker = std::function<std::shared_ptr<LocalNotificationService>()>;
    // A new handle on the device's service; null where the device has none.
    [[nodiscard]] static std::shared_ptr<LocalNotificationService> create();
    // The runtime's (and the tests') maker; null goes back to having none.
    static void setMaker(Maker maker);
};

} // namespace platform
