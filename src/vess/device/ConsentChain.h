#pragma once

#include "platform/amf/Value.h"
#include "vess/device/IConsentChainHost.h"
#include "vess/device/INativeDialogs.h"

namespace vess::device {

// The OS the chain runs for.
enum class DeviceOs { IOS, Android, Desktop };

// The first-run consents between the configuration reply and the pre-initialisation: the in-app
// purchase notice, then on Android the push-notification and the data-download consents. Each is
// shown once per device unless its stored answer asks for it again; declining the download consent
// closes the application. The steps done stay done for the life of the process, so after a soft
// restart no dialog is shown.
class ConsentChain {
public:
    static constexpr const char* IN_APP_STORE = "inAppPurchaseNotified";
    static constexpr const char* IN_APP_PROPERTY = "inAppPurchase";
    static constexpr const char* PUSH_NOTIFIED_STORE = "androidNotifiationsNotified";
    static constexpr const char* PUSH_NOTIFIED_PROPERTY = "androidPushNotified";
    static constexpr const char* PUSH_ENABLED_STORE = "androidNotificationsEnabled";
    static constexpr const char* PUSH_ENABLED_PROPERTY = "androidPushEnabled";
    static constexpr const char* DOWNLOAD_NOTIFIED_STORE = "androidDownlaodNotified";
    static constexpr const char* DOWNLOAD_NOTIFIED_PROPERTY = "androidDownloadNotified";
    static constexpr const char* DOWNLOAD_ENABLED_STORE = "androidDownloadEnabled";
    static constexpr const char* DOWNLOAD_ENABLED_PROPERTY = "androidDownloadEnabled";

    // `dialogs` and `host` must outlive the chain.
    ConsentChain(DeviceOs os, INativeDialogs& dialogs, IConsentChainHost& host)
        : os_(os), dialogs_(dialogs), host_(host) {}

    // Whether the chain runs at all on `os` (the desktop goes straight to the pre-initialisation).
    [[nodiscard]] static bool runsOn(DeviceOs os) { return os != DeviceOs::Desktop; }

    // Runs the chain with the dialog texts of `launchParameters`; ends in the host's onConsentsSettled,
    // or in forceGameClose.
    void start(const platform::amf::Value& launchParameters);

    [[nodiscard]] bool inAppPurchaseDone() const { return displayedInAppPurchaseDialog_; }
    [[nodiscard]] bool pushConsentDone() const { return displayedPushNotificationConsentDialog_; }
    [[nodiscard]] bool downloadConsentDone() const { return displayedDownloadConsentDialog_; }

private:
    void stepA();
    void stepA2();
    void stepB();
    void stepB2();
    void stepC();
    void stepC2();
    void stepD();
    [[nodiscard]] std::string text(const char* key) const;
    [[nodiscard]] bool android() const { return os_ == DeviceOs::Android; }

    DeviceOs os_;
    INativeDialogs& dialogs_;
    IConsentChainHost& host_;
    platform::amf::Value parameters_;
    bool displayedInAppPurchaseDialog_ = false;
    bool displayedPushNotificationConsentDialog_ = false;
    bool displayedDownloadConsentDialog_ = false;
};

} // namespace vess::device
