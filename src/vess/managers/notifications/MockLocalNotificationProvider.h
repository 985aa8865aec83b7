#pragma once

#include <string>

#include "vess/managers/notifications/ILocalNotificationProvider.h"

namespace vess::managers::notifications {

// Schedules nothing and writes a debug line for each call: a stand-in while developing.
class MockLocalNotificationProvider final : public ILocalNotificationProvider {
public:
    void initialize() override;
    void send(const std::string& code, const Request& request) override;
    void cancel(const std::string& code) override;
    void dispose() override;
};

} // namespace vess::managers::notifications
