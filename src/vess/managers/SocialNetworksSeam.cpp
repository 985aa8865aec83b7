/*
 * Bridges the backend's social networks interface to `UserSocialNetworksManager`, converting the
 * signed network bits and the logout reply on the way. The adapter holds no state, so all its
 * instances act on the same manager.
 */
#include "vess/managers/SocialNetworksSeam.h"

#include <utility>

#include "vess/managers/UserSocialNetworksManager.h"

namespace vess::managers {

namespace {

class SocialNetworksSeam final : public backend::seams::ISocialNetworks {
public:
    [[nodiscard]] bool isSocialInterfaceAuthenticated(int bit) const override {
        return UserSocialNetworksManager::instance().isSocialInterfaceAuthenticated(
            static_cast<std::uint32_t>(bit));
    }
    void connectToSocialNetwork(int bit) override {
        UserSocialNetworksManager::instance().connectToSocialNetwork(static_cast<std::uint32_t>(bit));
    }
    platform::EventDispatcher& interfaces() override {
        return UserSocialNetworksManager::instance().interfaces();
    }
    bool disconnectSocialNetwork(int bit, std::function<void(LogoutReply)> answered) override {
        using Reply = UserSocialNetworksManager::RemovalReply;
        // The returned bool is the manager's own; the outcome of the logout arrives separately
        // through the callback.
        return UserSocialNetworksManager::instance().disconnectSocialNetwork(
            static_cast<std::uint32_t>(bit), [answered = std::move(answered)](Reply reply) {
                // The manager gets a callable wrapper even when the caller passed no callback, so
                // the empty case is handled here.
                if (!answered) {
                    return;
                }
                // Mapped by name, so the two enums need not share their numbering; a new reply
                // value needs its own case here, or the caller hears nothing.
                switch (reply) {
                case Reply::Restarting:
                    answered(LogoutReply::Restarting);
                    break;
                case Reply::Failed:
                    answered(LogoutReply::Failed);
                    break;
                case Reply::SucceededWithoutPayload:
                    answered(LogoutReply::SucceededWithoutPayload);
                    break;
                }
            });
    }
    [[nodiscard]] std::vector<std::string> allFriendUserIds() const override {
        return UserSocialNetworksManager::instance().allFriendUserIds();
    }
};

} // namespace

// Each call makes a new adapter, owned by whoever holds the pointer.
std::shared_ptr<backend::seams::ISocialNetworks> makeSocialNetworksSeam() {
    return std::make_shared<SocialNetworksSeam>();
}

} // namespace vess::managers
