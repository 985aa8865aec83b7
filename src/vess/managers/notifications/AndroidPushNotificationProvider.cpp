/*
 * Registers the device for push messages and hands the outcome to the caller's handlers.
 * Initialization passes a row of checks, starts the registration with the project id and then
 * listens for the answer; the first token or failure ends the listening. The done flag is set only
 * once listening has begun, so a call that stopped at an earlier check can be repeated.
 */
#include "vess/managers/notifications/AndroidPushNotificationProvider.h"

#include "platform/core/DebugOutput.h"
#include "platform/extensions/PushNotificationService.h"
#include "r51core/Game.h"

namespace vess::managers::notifications {

void AndroidPushNotificationProvider::initialize(TokenHandler onToken, FailureHandler onFailure) {
    if (isInitDone_) {
        return;
    }
    auto* service = platform::PushNotificationService::installed();
    if (!service) {
        platform::DebugOutput::write(platform::TraceLevel::Info,
                                     "Push Notifications are not supported on this platform");
        // The caller's failure handler is not called here or when the user has switched
        // notifications off; these two cases are only traced.
        return;
    }
    if (!service->notificationsAllowed()) {
        platform::DebugOutput::write(platform::TraceLevel::Info, "Push Notifictions are disbled by user");
        return;
    }
    // Stored before the project id is checked, because the failure branch below calls the stored
    // handler.
    onToken_ = std::move(onToken);
    onFailure_ = std::move(onFailure);
    platform::amf::Value projectId;
    // Reading the launch parameters before they exist throws, so their presence is tested first.
    // Without them the id stays null and takes the same error path as a missing key.
    if (r51core::Game::flashVarsInited()) {
        const auto& vars = r51core::Game::getFlashVars();
        if (vars.isObject() || vars.isTypedObject()) {
            projectId = vars.get(PROJECT_ID_KEY);
        }
    }
    if (projectId.isNullish() || projectId.asString().empty()) {
        platform::DebugOutput::write(platform::TraceLevel::Error,
                                     "ERROR-> Google Project can not be null for Push Notification");
        if (onFailure_) {
            onFailure_();
        }
        return;
    }
    service->registerManually(projectId.asString(), true);
    subscribe();
}

void AndroidPushNotificationProvider::subscribe() {
    auto* service = platform::PushNotificationService::installed();
    if (!service) {
        return;
    }
    // Each handler stops listening, which drops the handler itself: what it needs afterwards is
    // copied out first.
    service->listen(
        [this](const std::string& token) {
            // The captured pointer lives inside the handler that stopListening destroys, so it is
            // copied to the stack along with the token and the callback. The callback runs last
            // and may therefore safely start new work on this provider.
            auto* self = this;
            const std::string kept = token;
            const auto handler = self->onToken_;
            self->stopListening();
            if (handler) {
                handler(kept);
            }
        },
        [this] {
            auto* self = this;
            const auto handler = self->onFailure_;
            self->stopListening();
            if (handler) {
                handler();
            }
        });
    // Stays set after a failure too, which is why a started registration is not repeated until
    // reset.
    isInitDone_ = true;
}

// Replacing both handlers with null means later answers from the service no longer reach this
// object.
void AndroidPushNotificationProvider::stopListening() {
    if (auto* service = platform::PushNotificationService::installed()) {
        service->listen(nullptr, nullptr);
    }
}

void AndroidPushNotificationProvider::reset() {
    isInitDone_ = false;
    onToken_ = nullptr;
    onFailure_ = nullptr;
}

} // namespace vess::managers::notifications
