#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

// The device's push notifications: whether the player allows them for the game, and the manual
// registration under a project id, which ends in a token or a failure.
class PushNotificationService {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using FailureHandler = std::function<void()>;

    virtual ~PushNotificationService() = default;
    // Whether the player allows the game's notifications in the device settings.
    [[nodiscard]] virtual bool notificationsAllowed() const = 0;
    // `option` is passed to the system as it stands.
    virtual void registerManually(const std::string& projectId, bool option) = 0;
    // The handlers of the registration's end; null ones stop listening.
    virtual void listen(TokenHandler onToken, FailureHandler onFailure) = 0;

    // The device's service; null where the device has none (the desktop).
    [[nodiscard]] static PushNotificationService* installed();
    // The runtime's (and the tests'); null goes back to having none.
    static void install(std::shared_ptr<PushNotificationService> service);
};

} // namespace platform
