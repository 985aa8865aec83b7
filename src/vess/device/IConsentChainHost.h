#pragma once

namespace vess::device {

// What the consent chain hands back to the mobile entry.
class IConsentChainHost {
public:
    virtual ~IConsentChainHost() = default;
    // The local notifications' switch (GameNotificationManager.enabled).
    virtual void setNotificationsEnabled(bool enabled) = 0;
    // The download consent was declined.
    virtual void forceGameClose() = 0;
    // Every consent is settled: the start goes on to the pre-initialisation.
    virtual void onConsentsSettled() = 0;
};

} // namespace vess::device
