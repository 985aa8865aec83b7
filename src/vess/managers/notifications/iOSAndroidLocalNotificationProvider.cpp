/*
 * Forwards schedule and cancel calls to the device service taken in the constructor, and passes
 * two of its event types on to the provider's own listeners. Without a service the calls still
 * write their debug lines but do nothing more. `initialize` has to run before `dispose` for events
 * to be relayed, since it attaches to the service that `dispose` lets go.
 */
#include "vess/managers/notifications/iOSAndroidLocalNotificationProvider.h"

#include "platform/core/DebugOutput.h"

namespace vess::managers::notifications {

namespace {
void debug(const std::string& line) {
    platform::DebugOutput::write(platform::TraceLevel::Verbose,
                                 "iOSAndroidLocalNotificationProvider - " + line);
}
} // namespace

iOSAndroidLocalNotificationProvider::iOSAndroidLocalNotificationProvider()
    : service_(platform::LocalNotificationService::create()) {
    if (!service_) {
        debug("Not supported");
    }
}

iOSAndroidLocalNotificationProvider::~iOSAndroidLocalNotificationProvider() {
    dispose();
}

void iOSAndroidLocalNotificationProvider::initialize() {
    debug("initialize");
    if (!service_) {
        return;
    }
    // Builds one handler per event type. The handlers keep a bare `this`, so they must not outlive
    // the provider; `dispose`, which the destructor runs too, drops them.
    auto relay = [this](const char* type) {
        return [this, type](platform::Event& e) {
            debug(std::string("event ") + type);
            // The new event is built from the type alone; nothing else `e` may carry is passed on.
            platform::Event again(e.type());
            dispatchEvent(again);
        };
    };
    selected_ = service_->addEventListener(platform::LocalNotificationService::SELECTED,
                                           relay(platform::LocalNotificationService::SELECTED));
    status_ = service_->addEventListener(platform::LocalNotificationService::STATUS,
                                         relay(platform::LocalNotificationService::STATUS));
}

void iOSAndroidLocalNotificationProvider::send(const std::string& code, const Request& request) {
    debug("send " + code + " at " + std::to_string(request.fireTime));
    if (service_) {
        service_->schedule(code, request);
    }
}

void iOSAndroidLocalNotificationProvider::cancel(const std::string& code) {
    debug("cancel " + code);
    if (service_) {
        service_->cancel(code);
    }
}

void iOSAndroidLocalNotificationProvider::dispose() {
    // The listeners go before the service they are attached to. A second call finds all three
    // members already empty, so an explicit `dispose` followed by the destructor does no harm.
    selected_ = platform::ScopedListener();
    status_ = platform::ScopedListener();
    service_.reset();
}

} // namespace vess::managers::notifications
