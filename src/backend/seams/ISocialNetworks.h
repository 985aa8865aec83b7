#pragma once

#include <functional>

namespace platform {
class EventDispatcher;
}

namespace backend::seams {

// The social networks manager and the social interfaces behind it, as the network switches see
// them. Networks are named by their bit (1 Facebook, 2 Game Center, 128 Google Plus).
class ISocialNetworks {
public:
    virtual ~ISocialNetworks() = default;
    [[nodiscard]] virtual bool isSocialInterfaceAuthenticated(int networkBit) const = 0;
    // Starts a log-in; "isready" on the global bus or "snauthenticationfailed" on `interfaces()`
    // tells how it ended.
    virtual void connectToSocialNetwork(int networkBit) = 0;
    // Where "snauthenticationfailed" is dispatched (the social interfaces manager).
    [[nodiscard]] virtual platform::EventDispatcher& interfaces() = 0;

    // How the server answered a logout the manager sent.
    enum class LogoutReply {
        // The network is logged out and forgotten; the soft restart is on its way.
        Restarting,
        // The manager has shown its failure alert.
        Failed,
        // A success without a payload: the manager does nothing more.
        SucceededWithoutPayload,
    };
    // Asks the server to remove the network from the player's saved ones. False, with nothing
    // sent, when the player is not logged in to it or it is not among the saved networks;
    // `answered` then never runs.
    virtual bool disconnectSocialNetwork(int networkBit, std::function<void(LogoutReply)> answered) = 0;
};

} // namespace backend::seams
