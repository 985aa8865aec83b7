/*
 * Adapts the login interface of `UserSocialNetworksManager` to the shared
 * `SocialInterfacesManager`. Requests go down through `authenticate`, and outcomes come back later
 * as events that `listen` hands to a single handler. Apart from those subscriptions the class
 * holds no state: which networks exist and who is logged in is asked of the framework each time.
 */
#include "vess/managers/SocialInterfacesLogins.h"

#include "r51core/social/FacebookMobile.h"
#include "r51core/social/GooglePlus.h"
#include "r51core/social/SocialEvent.h"
#include "r51core/social/SocialInterfacesManager.h"
#include "r51core/social/SocialNetworkInitializationData.h"
#include "vess/managers/VessMockNetwork.h"
#include "vess/managers/VessViralCMS.h"

namespace vess::managers {

namespace {
using r51core::social::SocialEvent;
using r51core::social::SocialInterfacesManager;

SocialInterfacesManager& interfaces() {
    return SocialInterfacesManager::instance();
}
} // namespace

void SocialInterfacesLogins::initialize() {
    interfaces().initialize(std::make_shared<VessViralCMS>());
}

void SocialInterfacesLogins::reset() {
    interfaces().reset();
}

void SocialInterfacesLogins::authenticate(std::uint32_t bit) {
    // Stays null when the bit is already authenticated, or is none of 8, 1 and 128. The call at
    // the end is made all the same, so a new network object is built only for a first login.
    std::shared_ptr<r51core::social::ISocial> network;
    if (!interfaces().isSocialInterfaceAuthenticated(bit)) {
        switch (bit) {
        case 8:
            network = std::make_shared<VessMockNetwork>();
            break;
        case 1:
            network = std::make_shared<r51core::social::FacebookMobile>();
            break;
        case 128:
            network = std::make_shared<r51core::social::GooglePlus>();
            break;
        default:
            break;
        }
    }
    r51core::social::SocialNetworkInitializationData parameters;
    // The same call carries the parameters for each bit, not just for Facebook.
    parameters.initializeFacebookDetails(UserSocialNetworksManager::instance().getSNParams(bit));
    interfaces().authenticateSocialNetwork(bit, parameters, network);
}

bool SocialInterfacesLogins::isAuthenticated(std::uint32_t bit) const {
    return interfaces().isSocialInterfaceAuthenticated(bit);
}

bool SocialInterfacesLogins::isSNReady(std::uint32_t bit) const {
    return interfaces().isSNReady(bit);
}

std::optional<UserSocialNetworksManager::Me> SocialInterfacesLogins::getMe(std::uint32_t bit) const {
    const auto me = interfaces().getMe(bit);
    if (!me) {
        return std::nullopt;
    }
    return UserSocialNetworksManager::Me{me->socialId, me->snType};
}

void SocialInterfacesLogins::removeAndDispose(std::uint32_t bit) {
    // This handle is still needed after the removal below, for the logout and the disposal.
    const auto network = interfaces().getSocialInterface(bit);
    if (!network) {
        return;
    }
    // The network leaves the manager before it logs out, so whatever the logout sets off no longer
    // finds it registered there.
    interfaces().removeSocialInterface(network.get());
    network->logout();
    network->dispose();
}

void SocialInterfacesLogins::updateFriendsData(std::uint32_t bit, const platform::amf::Value& details) {
    if (const auto network = interfaces().getSocialInterface(bit)) {
        network->updateFriendsData(details);
    }
}

void SocialInterfacesLogins::listen(Handler handler) {
    // Old subscriptions go first, so a second call replaces the handler instead of adding one, and
    // an empty handler simply stops listening.
    listeners_.clear();
    if (!handler) {
        return;
    }
    for (const char* type :
         {SocialEvent::SOCIAL_NETWORK_AUTHENTICATED, SocialEvent::IS_READY,
          SocialEvent::SOCIAL_NETWORK_AUTHENTICATION_FAILED, SocialEvent::SOCIAL_NETWORK_DISCONNECTED,
          SocialEvent::SOCIAL_NETWORK_TIMEDOUT}) {
        listeners_.emplace_back(interfaces().addEventListener(type, [handler, type](platform::Event& e) {
            // The type comes from the registration and the bit from the event; an event that is
            // not a `SocialEvent` is reported with bit 0.
            const auto* social = dynamic_cast<const SocialEvent*>(&e);
            handler(type, social ? static_cast<std::uint32_t>(social->sn) : 0U, e);
        }));
    }
}

std::unique_ptr<platform::Event> SocialInterfacesLogins::makeEvent(const std::string& type,
                                                                   std::uint32_t bit) const {
    // The bit travels as an int, which `listen` casts back to unsigned.
    return std::make_unique<SocialEvent>(type, static_cast<int>(bit));
}

platform::EventDispatcher& SocialInterfacesLogins::dispatcher() {
    return interfaces();
}

} // namespace vess::managers
