#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "r51core/social/BaseViralsCMS.h"
#include "r51core/social/ISocial.h"
#include "r51core/social/SocialEvent.h"
#include "r51core/social/SocialInterfaceType.h"
#include "r51core/social/SocialNetworkInitializationData.h"
#include "r51core/social/SocialUserVO.h"

namespace r51core::social {

// One view of every social network: one network object per bit, logins turned into SocialEvents
// (dispatched on this manager), lookups of users over one or several networks, and virals built
// from the template store before the networks send them.
//
// Walks over the registry go in ascending bit order, so the player-name fill of a viral is the
// same on every run. Events are dispatched from inside the networks' callbacks; a listener may
// start or end logins meanwhile, so no walk holds an iterator across a call into a network.
class SocialInterfacesManager : public platform::Singleton<SocialInterfacesManager>,
                                public platform::EventDispatcher {
    friend Singleton;

public:
    static constexpr const char* VIRAL_NOT_IN_CMS = "viral Information is not present in CMS for key";

    // Empties the registry and keeps the store. Must come before every other call.
    void initialize(std::shared_ptr<BaseViralsCMS> templateStore);
    // Disposes every network and empties the registry; the store stays.
    void reset();

    // Starts a login; with no `network` the bit's registered one is used, else one is made for the
    // bit (none for bits without an implementation: the entry then holds nothing and no event
    // follows).
    void authenticateSocialNetwork(unsigned bit, const SocialNetworkInitializationData& startParameters,
                                   std::shared_ptr<ISocial> network = nullptr);
    [[nodiscard]] std::shared_ptr<ISocial> getSocialInterface(unsigned bit) const;
    [[nodiscard]] bool isSocialInterfaceAuthenticated(unsigned bit) const;
    // Removes every entry that holds `network`.
    void removeSocialInterface(const ISocial* network);
    [[nodiscard]] bool isSNReady(unsigned bit) const;
    // True once every registered, supported network has its data; stays true until the next login.
    [[nodiscard]] bool isReady();

    // Builds the viral anew for each selected network (`bits` 0: all) and sends it where the
    // network is ready and takes it; elsewhere `callback` runs with nothing. A `playerName` of
    // exactly "" in `templateValues` is filled in place from the first visited network's record.
    // Throws VIRAL_NOT_IN_CMS + key when the store has no template for the key.
    void sendSocialAction(const std::string& viralKey, platform::amf::Value& templateValues,
                          const std::vector<std::string>& receivers = {}, unsigned bits = 0,
                          ViralCallback callback = nullptr);
    [[nodiscard]] ViralVOPtr getViralVO(const std::string& viralKey,
                                        const platform::amf::Value& templateValues) const;

    [[nodiscard]] SocialUserVOPtr getMe(unsigned bit) const;
    [[nodiscard]] std::vector<SocialUserVOPtr> getFriends(unsigned bits = 0) const;
    [[nodiscard]] std::vector<SocialUserVOPtr> getRandomStrangers(unsigned bits = 0) const;
    [[nodiscard]] const SocialUserMap* getFriendsDictForANetwork(unsigned bit) const;
    [[nodiscard]] SocialUserVOPtr getFriendSocialUserVOBySocialId(unsigned bit,
                                                                  const std::string& socialId) const;
    [[nodiscard]] SocialUserVOPtr getSocialUserVOGivenOnlySocialId(const std::string& socialId) const;
    // `networkName` is a short or full network name; an unknown friend is the "anonymous" text.
    [[nodiscard]] std::string getSocialUserName(const std::string& networkName,
                                                const std::string& socialId) const;
    [[nodiscard]] std::string getSocialUserImageURL(const std::string& networkName,
                                                    const std::string& socialId) const;
    [[nodiscard]] static SocialUserVOPtr getMockSocialUserVO(const std::string& socialId);

    [[nodiscard]] const std::shared_ptr<BaseViralsCMS>& templateStore() const { return store_; }

    // Strangers invited during this run, by social id; the friend pickers fill it.
    std::map<std::string, int> strangerInvitesSent;

    // The network a login without one makes for the bit: Facebook, community, device (16, 32) or
    // Google Plus; nothing for the other bits.
    [[nodiscard]] static std::shared_ptr<ISocial> createNetwork(unsigned bit);

    // Login outcome and own-record handlers that every login is given.
    void onAuthenticated(ISocial& network);
    void onUserDataRetrieved(ISocial& network);

private:
    SocialInterfacesManager() = default;

    // The selected entries (bits 0: all), in ascending bit order; an entry may hold nothing.
    [[nodiscard]] std::vector<std::pair<unsigned, std::shared_ptr<ISocial>>> select(unsigned bits) const;
    [[nodiscard]] unsigned bitOfNetworkName(const std::string& networkName) const;

    std::map<unsigned, std::shared_ptr<ISocial>> registry_;
    std::shared_ptr<BaseViralsCMS> store_;
    bool ready_ = false;
};

} // namespace r51core::social
