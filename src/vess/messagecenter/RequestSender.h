#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/amf/Value.h"
#include "r51core/backend/VO/CallbackPair.h"
#include "r51core/social/SocialUserVO.h"

namespace vess::messagecenter {

class MessageCenterManager;

// The send operations of the message centre: each kind of request prepared, its friends grouped by
// network, one `SendRequestHelper` per network, and a confirmation once every network's server
// reply succeeded (a refused send shows the server-error popup instead, never a confirmation).
class RequestSender {
public:
    using Friends = std::vector<r51core::social::SocialUserVOPtr>;
    using TransportPtr = r51core::backend::VO::TransportVOPtr;

    enum class Confirmation { None, GiftSent, RequestSent, InviteSent };

    // What one send reports besides its popups; every field may be empty.
    struct Outcome {
        // Once per network whose server reply succeeded, with the number of receivers it named.
        std::function<void(std::int32_t receivers)> delivered;
        // Once, when every network of the send has finished its network step, whatever the outcome
        // (success, a refused or cancelled dialog, no own user there).
        std::function<void()> settled;
    };

    // The manager takes each reply's exclude ids and the counts; it must outlive this sender.
    explicit RequestSender(MessageCenterManager& manager);

    void sendGiftRequest(const std::string& materialKey, const Friends& to);
    void sendInviteRequest(const Friends& to);
    void sendMaterialRequest(const std::string& materialKey, const Friends& to);
    void sendSpeedupRequest(const Friends& to);
    void sendInkhelpRequest(const Friends& to);
    // Through the network's own friend selector (only Facebook, 1, has one); nothing without the
    // player's own user there.
    void sendRequestWithFriendSelector(unsigned snfTypeInt, std::int32_t requestType,
                                       const std::string& viralKey);

    // The shared send: "tovrin_first_name" is added per network to a copy of `templateParams`.
    // An empty `to` sends nothing and settles at once.
    void sendRequest(std::int32_t requestType, const Friends& to, const std::string& param,
                     const platform::amf::Value& templateParams, const std::string& viralKey,
                     Confirmation confirmation, Outcome outcome = {});

    // A server reply of a sent request: its `excludeIds` list, when present, replaces the type's.
    void onUpdateExcludeIds(std::int32_t requestType, const TransportPtr& transport);

    // The popups; tests replace them. The defaults show them at once over any open popup.
    std::function<void(Confirmation)> showConfirmation;
    std::function<void()> showFailure;

private:
    struct Send;
    void startNetwork(const std::shared_ptr<Send>& send, unsigned bit,
                      std::optional<std::vector<std::string>> ids);

    MessageCenterManager& manager_;
    // Expires with this sender; the callbacks of sends still out check it first.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace vess::messagecenter
