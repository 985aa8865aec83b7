#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/amf/Value.h"

namespace platform {
class ExtensionContext;
}

namespace analytics {

// The maker's mobile analytics library, reached through its native extension: lifecycle and named
// events, events with a context of key and value pairs, a flush of the library's queue, and the
// referral store (the native page of the maker's other apps). Every operation is one synchronous
// native call whose answer is not read; nothing is queued or retried here.
//
// The library runs only on iOS and Android: elsewhere every call but the referral store's does
// nothing, and the store's goes to whatever context the platform hands out (none: nothing).
class RVTAnalytics {
public:
    static constexpr const char* EXTENSION_ID = "com.rvt.analytics";

    // The referral store's defaults: settings of the build, with their deployment values in
    // docs/analytics-settings.md. The game always passes its own app id and user id, so only the two
    // addresses are taken from here.
    static inline std::string REFERRAL_STORE_APP_ID = "orvane.referralstore.placeholder";
    static inline std::string REFERRAL_STORE_USER_ID = "00000000-0000-0000-0000-000000000000";
    static inline std::string REFERRAL_STORE_URL =
        "https://content.orvane.example/mobilenetwork/referralstore/bootstrap/";
    static inline std::string REFERRAL_STORE_CONFIG_URL =
        "https://services.orvane.example/mobilenetwork/referralstore/v1/config";

    // Makes the process's instance. A second call throws "Can't initialize RVTAnalytics twice!" and
    // keeps the first; on a device without the extension it throws and leaves no instance.
    static void initialize(const std::optional<std::string>& apiKey,
                           const std::optional<std::string>& secret);
    // Before `initialize`, throws "Forgot to call RVTAnalytics.initialze!".
    // Not a singleton: the instance is made by `initialize`, never on first use.
    [[nodiscard]] static RVTAnalytics& instance();
    [[nodiscard]] static bool hasInstance();
    // A new process: no instance.
    static void reset();

    // Built directly while the process's instance exists, it warns on the trace and still starts
    // the library again. Throws where the platform runs the library and has no context for it.
    RVTAnalytics(const std::optional<std::string>& apiKey, const std::optional<std::string>& secret);
    ~RVTAnalytics();
    RVTAnalytics(const RVTAnalytics&) = delete;
    RVTAnalytics& operator=(const RVTAnalytics&) = delete;

    void logAnalyticsEvent(const std::string& event);
    void startAutoEventService();
    void logAnalyticsEventAppStart();
    void logAnalyticsEventAppEnd();
    void logAnalyticsEventAppForeground();
    void logAnalyticsEventAppBackground();
    // `details` is an object; its keys go in one list and their values, as text, in another at the
    // same positions (numbers in decimal, truth values as "true"/"false", a null as empty text).
    void logAnalyticsEventWithContext(const std::string& scope, const platform::amf::Value& details);
    void flushAnalyticsQueue();
    void showReferralStore(const std::string& appId = REFERRAL_STORE_APP_ID,
                           const std::string& userId = REFERRAL_STORE_USER_ID,
                           const std::string& storeUrl = REFERRAL_STORE_URL,
                           const std::string& configUrl = REFERRAL_STORE_CONFIG_URL);
    void hideReferralStore();

    [[nodiscard]] static bool onDevice();
    [[nodiscard]] static bool onAndroid();

private:
    static std::unique_ptr<RVTAnalytics>& global();
    void callNative(const std::string& function, const std::vector<platform::amf::Value>& args = {});

    std::shared_ptr<platform::ExtensionContext> context_;
};

} // namespace analytics
