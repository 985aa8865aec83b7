#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/VO/DeviceNotificationsVO.h"
#include "platform/display/Capabilities.h"
#include "platform/extensions/LocalNotificationService.h"
#include "vess/managers/notifications/GameNotificationManager.h"

namespace vess::test {

// The device's local-notification service, as a list of what it was asked.
class RecordingNotificationService final : public platform::LocalNotificationService {
public:
    std::vector<std::string> lines;
    // What is scheduled now, by code.
    std::map<std::string, Request> scheduled;

    void schedule(const std::string& code, const Request& request) override {
        lines.push_back("schedule " + code + " " + std::to_string(request.fireTime));
        scheduled[code] = request;
    }
    void cancel(const std::string& code) override {
        lines.push_back("cancel " + code);
        scheduled.erase(code);
    }
};

inline std::shared_ptr<backend::VO::DeviceNotificationsVO>
notificationRow(const std::string& key, const std::string& blackout = "", const std::string& text = "") {
    auto row = std::make_shared<backend::VO::DeviceNotificationsVO>();
    row->key = key;
    row->notification_text = text.empty() ? key : text;
    row->blackout = blackout;
    return row;
}

// The consented start of the notifications on a device whose service is `service`, with a row for
// each of `keys`, as the main managers start them. The manufacturer is a device's only while the
// provider is chosen. What the start scheduled (the inactivity reminder, when a row has its key)
// stays on the service.
inline void startNotificationsOn(const std::shared_ptr<platform::LocalNotificationService>& service,
                                 const std::vector<std::string>& keys) {
    platform::LocalNotificationService::setMaker([service] { return service; });
    const std::string manufacturer = platform::Capabilities::manufacturer();
    platform::Capabilities::setManufacturer("iOS test device");
    auto& manager = managers::notifications::GameNotificationManager::instance();
    manager.setEnabled(true);
    manager.initializeLocalNotificationProvider();
    platform::Capabilities::setManufacturer(manufacturer);
    std::vector<std::shared_ptr<backend::VO::DeviceNotificationsVO>> rows;
    for (const auto& key : keys) {
        rows.push_back(notificationRow(key));
    }
    manager.onNotificationsData(rows);
}

} // namespace vess::test
