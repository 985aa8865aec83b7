#pragma once

#include <functional>
#include <string>

namespace vess::managers::notifications {

// Registers the device for push notifications; the token or the failure comes back through the
// handlers given to `initialize`.
class IPushNotificationProvider {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using FailureHandler = std::function<void()>;

    virtual ~IPushNotificationProvider() = default;
    virtual void initialize(TokenHandler onToken = nullptr, FailureHandler onFailure = nullptr) = 0;
    virtual void subscribe() = 0;
    virtual void unsubscribe() = 0;
    // The registration has been started; it is never started twice in a process.
    [[nodiscard]] virtual bool isInitDone() const = 0;
};

} // namespace vess::managers::notifications
