#pragma once

#include <functional>
#include <string>
#include <vector>

namespace backend::seams {

// The in-house social SDK's Google Plus side. The desktop has no SDK: its default is never
// authenticated, and a login attempt fails at once as an SDK that did not initialise.
class IVxkManager {
public:
    // One friend of the session, as the SDK names it on the Google Plus network.
    struct VxkUser {
        std::string id;
        std::string userName;
    };
    using StatusCallback = std::function<void(const std::string& status)>;

    virtual ~IVxkManager() = default;
    // The session flag, from the SDK's logged-in state.
    [[nodiscard]] virtual bool authenicated() const = 0;
    virtual void setAuthenicated(bool value) = 0;
    // Opens the session; the failure callback gets an empty status when the SDK did not start.
    virtual void authenticate(StatusCallback onSuccess, StatusCallback onFailure) = 0;
    // Up to 100 friends into gpFriends(); does nothing while not authenticated.
    virtual void requestFriendList(StatusCallback onSuccess, StatusCallback onFailure) = 0;
    [[nodiscard]] virtual std::vector<VxkUser> gpFriends() const = 0;
    virtual void logout() = 0;
    // Closes the session and refreshes the flag.
    virtual void reset() = 0;
};

} // namespace backend::seams
