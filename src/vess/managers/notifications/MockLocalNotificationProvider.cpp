/*
 * Writes one Verbose debug line per provider call and keeps no state, so no call depends on an
 * earlier one.
 */
#include "vess/managers/notifications/MockLocalNotificationProvider.h"

#include "platform/core/DebugOutput.h"
#include "platform/core/MainLoop.h"

namespace vess::managers::notifications {

namespace {
void debug(const std::string& line) {
    platform::DebugOutput::write(platform::TraceLevel::Verbose, "MockNotificationManager - " + line);
}
} // namespace

void MockLocalNotificationProvider::initialize() {
    debug("initialize");
}

void MockLocalNotificationProvider::send(const std::string& code, const Request& request) {
    // Wall-clock milliseconds are cut to whole seconds, 1999 giving 1, so the line shows the
    // moment of the call beside the request's `fireTime`.
    const auto now = static_cast<std::int64_t>(platform::MainLoop::instance().clock().wallMs() / 1000);
    debug("send code: " + code + " " + std::to_string(now) + " " + std::to_string(request.fireTime));
}

void MockLocalNotificationProvider::cancel(const std::string& code) {
    debug("cancel " + code);
}

void MockLocalNotificationProvider::dispose() {
    debug("dispose");
}

} // namespace vess::managers::notifications
