#pragma once

#include <cstdint>
#include <string>

namespace backend::seams {

// The local reminders of the notification manager.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    // `fireTime` in whole seconds since the epoch.
    virtual void scheduleLocalNotification(const std::string& code, const std::string& type,
                                           std::int64_t fireTime) = 0;
    virtual void cancelLocalNotification(const std::string& code) = 0;
};

} // namespace backend::seams
