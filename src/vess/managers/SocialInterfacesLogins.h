#pragma once

#include <vector>

#include "vess/managers/UserSocialNetworksManager.h"

namespace vess::managers {

// The player's networks' logins over the framework's social interfaces manager: the game's own
// network objects for the community network (8), Facebook (1) and Google Plus (128), the viral
// template store, and the five login events passed on with their network bit.
class SocialInterfacesLogins final : public UserSocialNetworksManager::Logins {
public:
    void initialize() override;
    void reset() override;
    void authenticate(std::uint32_t bit) override;
    [[nodiscard]] bool isAuthenticated(std::uint32_t bit) const override;
    [[nodiscard]] bool isSNReady(std::uint32_t bit) const override;
    [[nodiscard]] std::optional<UserSocialNetworksManager::Me> getMe(std::uint32_t bit) const override;
    void removeAndDispose(std::uint32_t bit) override;
    void listen(Handler handler) override;
    void updateFriendsData(std::uint32_t bit, const platform::amf::Value& details) override;
    [[nodiscard]] std::unique_ptr<platform::Event> makeEvent(const std::string& type,
                                                             std::uint32_t bit) const override;
    [[nodiscard]] platform::EventDispatcher& dispatcher() override;

private:
    std::vector<platform::ScopedListener> listeners_;
};

} // namespace vess::managers
