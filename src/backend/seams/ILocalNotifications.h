#pragma once

#include <string>

namespace backend::seams {

// The device's local notifications, as the game schedules them.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    // Schedules the notification `code` of `notificationType` for `fireAtMs` (device clock,
    // milliseconds since the epoch), cancelling the earlier one of the same code first.
    virtual void scheduleLocalNotification(const std::string& code, const std::string& notificationType,
                                           double fireAtMs) = 0;
};

} // namespace backend::seams
