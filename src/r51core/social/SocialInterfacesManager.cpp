/*
 * Keeps the social networks in `registry_` under their bits, runs their logins and turns the
 * outcomes into events. `authenticateSocialNetwork` finds or makes a network and gives it two
 * callbacks that lead back into the manager, where a plain refusal takes the network out again.
 * Queries go to one network by its bit or to several through `select`, and read the users held by
 * the networks themselves. `sendSocialAction` joins the networks with the template store, so
 * `initialize` has to supply a store before virals can be sent.
 */
#include "r51core/social/SocialInterfacesManager.h"

#include "analytics/RVTAnalytics.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "r51core/backend/SocialNetworkEnum.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/social/DeviceNetwork.h"
#include "r51core/social/FacebookMobile.h"
#include "r51core/social/GooglePlus.h"
#include "r51core/social/MockNetwork.h"

namespace r51core::social {

void SocialInterfacesManager::initialize(std::shared_ptr<BaseViralsCMS> templateStore) {
    registry_.clear();
    store_ = std::move(templateStore);
}

void SocialInterfacesManager::reset() {
    // Taken out first: a network's dispose may reach back into the manager.
    auto networks = std::move(registry_);
    // A moved-from map has no specified content, so it is emptied explicitly; lookups made during
    // the disposal then find no network.
    registry_.clear();
    for (auto& [bit, network] : networks) {
        if (network) {
            network->dispose();
        }
    }
    ready_ = false;
}

// Expects a single bit. One without a class here, such as 2 or 64, gives null, and so does a set
// such as 1 | 8 = 9.
std::shared_ptr<ISocial> SocialInterfacesManager::createNetwork(unsigned bit) {
    switch (bit) {
    case SocialInterfaceType::FACEBOOK:
        return std::make_shared<FacebookMobile>();
    case SocialInterfaceType::IOS:
    case SocialInterfaceType::ANDROID:
        return std::make_shared<DeviceNetwork>(bit);
    case SocialInterfaceType::MOCK:
        return std::make_shared<MockNetwork>();
    case SocialInterfaceType::GOOGLE_PLUS:
        return std::make_shared<GooglePlus>();
    default:
        return nullptr;
    }
}

void SocialInterfacesManager::authenticateSocialNetwork(
    unsigned bit, const SocialNetworkInitializationData& startParameters, std::shared_ptr<ISocial> network) {
    // `isReady` remembers a positive answer, which no longer holds once another login starts.
    ready_ = false;
    if (!network) {
        const auto it = registry_.find(bit);
        // A network passed in comes first, then the registered one, then a new one. Reusing the
        // registered one keeps its friends and its login state, from which it can tell a
        // disconnect from a first failure.
        network = it != registry_.end() && it->second ? it->second : createNetwork(bit);
    }
    // A bit for which no network could be made is registered with null, so code that walks the
    // registry has to test the entry before using it.
    registry_[bit] = network;
    if (!network) {
        return;
    }
    // The local `network` keeps the object alive through this call. A login refused at once, like
    // that of the device account, removes the registry's reference while `authenticate` is still
    // running.
    network->authenticate(
        startParameters, [this](ISocial& n) { onAuthenticated(n); },
        [this](ISocial& n) { onUserDataRetrieved(n); });
}

void SocialInterfacesManager::onAuthenticated(ISocial& network) {
    const int bit = network.snType();
    // The order matters: a Facebook network that was logged in and then times out is both
    // disconnected and timed out, and is reported as disconnected. In the first three cases the
    // network stays registered.
    if (network.disconnected()) {
        dispatchEvent(SocialEvent(SocialEvent::SOCIAL_NETWORK_DISCONNECTED, bit));
    } else if (network.authenticated()) {
        dispatchEvent(SocialEvent(SocialEvent::SOCIAL_NETWORK_AUTHENTICATED, bit));
    } else if (network.isTimedOut()) {
        dispatchEvent(SocialEvent(SocialEvent::SOCIAL_NETWORK_TIMEDOUT, bit));
    } else {
        // Held until the event is out: the registry may have held the last reference.
        std::shared_ptr<ISocial> keep;
        for (const auto& [entryBit, entry] : registry_) {
            if (entry.get() == &network) {
                keep = entry;
            }
        }
        removeSocialInterface(&network);
        dispatchEvent(SocialEvent(SocialEvent::SOCIAL_NETWORK_AUTHENTICATION_FAILED, bit));
    }
}

void SocialInterfacesManager::onUserDataRetrieved(ISocial& network) {
    const auto me = network.userVO();
    // A network that does not count as logged in, such as the device account, brings its own
    // record without an event.
    if (!network.authenticated() || !me) {
        return;
    }
    const int bit = network.snType();
    // Dispatched before the analytics part, which may return early.
    dispatchEvent(SocialEvent(SocialEvent::USER_DATA_RETRIEVED, bit));
    const auto shortName =
        backend::SocialNetworkEnum::getSNShortNameBySNType(static_cast<std::uint32_t>(bit));
    // A process whose analytics failed to start has no instance: the sign-in goes on without it.
    if (!analytics::RVTAnalytics::hasInstance()) {
        platform::trace("user_info not logged: the analytics library did not start");
        return;
    }
    auto details = platform::amf::Value::object();
    details.set("user_id", me->socialId);
    details.set("user_id_domain", shortName.value_or(""));
    analytics::RVTAnalytics::instance().logAnalyticsEventWithContext("user_info", details);
}

std::shared_ptr<ISocial> SocialInterfacesManager::getSocialInterface(unsigned bit) const {
    // Null stands both for a bit that was not registered and for one registered without a network.
    const auto it = registry_.find(bit);
    return it == registry_.end() ? nullptr : it->second;
}

bool SocialInterfacesManager::isSocialInterfaceAuthenticated(unsigned bit) const {
    const auto network = getSocialInterface(bit);
    return network && network->authenticated();
}

void SocialInterfacesManager::removeSocialInterface(const ISocial* network) {
    for (auto it = registry_.begin(); it != registry_.end();) {
        // Compared by address over the whole registry, so a network held under several bits loses
        // them all. Null entries are skipped, so a null argument removes nothing.
        if (it->second && it->second.get() == network) {
            // `erase` invalidates the iterator, so the walk goes on from the one it returns.
            it = registry_.erase(it);
        } else {
            ++it;
        }
    }
}

bool SocialInterfacesManager::isSNReady(unsigned bit) const {
    const auto network = getSocialInterface(bit);
    return network && network->isSupported() && network->isDataReady();
}

bool SocialInterfacesManager::isReady() {
    if (!ready_) {
        // Null and unsupported entries do not count, so an empty registry is ready. Once the
        // answer is true it is kept until the next login or `reset`, without asking the networks
        // again.
        for (const auto& [bit, network] : registry_) {
            if (network && network->isSupported() && !network->isDataReady()) {
                return false;
            }
        }
        ready_ = true;
    }
    return ready_;
}

std::vector<std::pair<unsigned, std::shared_ptr<ISocial>>>
SocialInterfacesManager::select(unsigned bits) const {
    std::vector<std::pair<unsigned, std::shared_ptr<ISocial>>> selected;
    if (bits == SocialInterfaceType::ALL_SUPPORTED) {
        // The copy holds shared references, so callers may run code that changes the registry
        // while they walk it. It can contain null networks, as can the list built below.
        selected.assign(registry_.begin(), registry_.end());
        return selected;
    }
    // Lowest bit first, in unsigned arithmetic, so the order is ascending.
    while (bits != 0) {
        // Picks the lowest set bit. For 10, binary 1010, ~10 + 1 ends in 0110, and the AND leaves
        // 0010 = 2; the next round has 8 left and takes it, and then the loop ends.
        const unsigned bit = bits & (~bits + 1u);
        bits &= ~bit;
        selected.emplace_back(bit, getSocialInterface(bit));
    }
    return selected;
}

ViralVOPtr SocialInterfacesManager::getViralVO(const std::string& viralKey,
                                               const platform::amf::Value& templateValues) const {
    // A manager without a store answers like one whose store lacks the key.
    return store_ ? store_->getViralVO(viralKey, templateValues) : nullptr;
}

void SocialInterfacesManager::sendSocialAction(const std::string& viralKey,
                                               platform::amf::Value& templateValues,
                                               const std::vector<std::string>& receivers, unsigned bits,
                                               ViralCallback callback) {
    for (const auto& [bit, network] : select(bits)) {
        if (!network) {
            continue;
        }
        const auto me = network->userVO();
        // An empty player name is filled from the network's own record and written into the
        // caller's values, where it stays after the call. With networks 1 and 8 a name found in
        // the first is also used for the second; if the first has none, the second may fill it.
        if (me && templateValues.has("playerName") && templateValues.get("playerName").isString() &&
            templateValues.get("playerName").asString().empty()) {
            templateValues.set("playerName", platform::amf::Value::string(me->name));
        }
        const auto viral = getViralVO(viralKey, templateValues);
        // The key is looked up per network, so with no network to send to nothing is thrown.
        if (!viral) {
            throw platform::Error(std::string(VIRAL_NOT_IN_CMS) + viralKey);
        }
        // A network that is not ready or does not take the viral is answered for here, so the
        // caller is not left waiting. The callback belongs to each network in turn: a send to 1 |
        // 8 can run it twice.
        if (network->isDataReady() && network->doesSupportViral(*viral)) {
            network->sendViral(*viral, receivers, callback);
        } else if (callback) {
            callback(platform::amf::Value::undefined());
        }
    }
}

SocialUserVOPtr SocialInterfacesManager::getMe(unsigned bit) const {
    const auto network = getSocialInterface(bit);
    return network ? network->userVO() : nullptr;
}

std::vector<SocialUserVOPtr> SocialInterfacesManager::getFriends(unsigned bits) const {
    std::vector<SocialUserVOPtr> users;
    for (const auto& [bit, network] : select(bits)) {
        if (const auto* friends = network ? network->friendsDict() : nullptr) {
            // Users are not merged across networks: a person known to two of them is listed twice.
            // The list shares the records with the networks, so a change to one shows in both
            // places.
            for (const auto& [id, user] : *friends) {
                users.push_back(user);
            }
        }
    }
    return users;
}

std::vector<SocialUserVOPtr> SocialInterfacesManager::getRandomStrangers(unsigned bits) const {
    std::vector<SocialUserVOPtr> users;
    for (const auto& [bit, network] : select(bits)) {
        if (const auto* strangers = network ? network->strangersDict() : nullptr) {
            for (const auto& [id, user] : *strangers) {
                users.push_back(user);
            }
        }
    }
    return users;
}

const SocialUserMap* SocialInterfacesManager::getFriendsDictForANetwork(unsigned bit) const {
    const auto network = getSocialInterface(bit);
    // The map belongs to the network, so the pointer must not be kept past the network's removal
    // from the registry.
    return network ? network->friendsDict() : nullptr;
}

SocialUserVOPtr SocialInterfacesManager::getFriendSocialUserVOBySocialId(unsigned bit,
                                                                         const std::string& socialId) const {
    const auto* friends = getFriendsDictForANetwork(bit);
    if (!friends) {
        return nullptr;
    }
    const auto it = friends->find(socialId);
    return it == friends->end() ? nullptr : it->second;
}

SocialUserVOPtr SocialInterfacesManager::getSocialUserVOGivenOnlySocialId(const std::string& socialId) const {
    // Looks through friends only, not strangers or own records. An id known to two networks gives
    // the user of the first one in registry order.
    for (const auto& [bit, network] : registry_) {
        const auto* friends = network ? network->friendsDict() : nullptr;
        if (!friends) {
            continue;
        }
        if (const auto it = friends->find(socialId); it != friends->end()) {
            return it->second;
        }
    }
    return nullptr;
}

unsigned SocialInterfacesManager::bitOfNetworkName(const std::string& networkName) const {
    return backend::SocialNetworkEnum::getSNTypeBySNShortName(networkName);
}

std::string SocialInterfacesManager::getSocialUserName(const std::string& networkName,
                                                       const std::string& socialId) const {
    // A friend with an empty name gives that empty name; the localized text is for ids that are
    // not among the network's friends.
    if (const auto user = getFriendSocialUserVOBySocialId(bitOfNetworkName(networkName), socialId)) {
        return user->name;
    }
    return managers::I18nManager::instance().getTextByKeyAndGroup("anonymous", "social");
}

std::string SocialInterfacesManager::getSocialUserImageURL(const std::string& networkName,
                                                           const std::string& socialId) const {
    const auto user = getFriendSocialUserVOBySocialId(bitOfNetworkName(networkName), socialId);
    return user ? user->picture : std::string();
}

SocialUserVOPtr SocialInterfacesManager::getMockSocialUserVO(const std::string& socialId) {
    auto user = std::make_shared<SocialUserVO>();
    user->socialId = socialId;
    user->snType = SocialInterfaceType::MOCK;
    user->installed = true;
    // The flag sets this user apart from real community users, whose bit it shares. It is put into
    // no map, so the lookups above do not find it.
    user->isFake = true;
    return user;
}

} // namespace r51core::social
