#pragma once

#include "platform/core/Singleton.h"
#include "vess/managers/notifications/IPushNotificationProvider.h"

namespace vess::managers::notifications {

// The device's push service: one registration per process, under the launch configuration's
// "google_project_id". A registration that never started (no service, notifications switched off
// in the device settings, no project id) may be tried again; a started one is never retried,
// whatever its end.
class AndroidPushNotificationProvider final
    : public platform::Singleton<AndroidPushNotificationProvider, platform::ProcessReset::Scope::Process>,
      public IPushNotificationProvider {
    friend Singleton;

public:
    static constexpr const char* PROJECT_ID_KEY = "google_project_id";

    void initialize(TokenHandler onToken = nullptr, FailureHandler onFailure = nullptr) override;
    void subscribe() override;
    // The service keeps the registration; there is nothing to undo.
    void unsubscribe() override {}
    [[nodiscard]] bool isInitDone() const override { return isInitDone_; }
    // A new process: no registration started.
    void reset();

private:
    AndroidPushNotificationProvider() = default;
    void stopListening();

    bool isInitDone_ = false;
    TokenHandler onToken_;
    FailureHandler onFailure_;
};

} // namespace vess::managers::notifications
