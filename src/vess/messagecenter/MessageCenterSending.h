#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "r51core/social/SocialUserVO.h"

namespace backend::VO {
class RequestVO;
}

namespace vess::messagecenter {

// The sending side of the message centre: the replies to accepted requests and the ask-friends
// popup. The game root hands one to `MessageCenterManager::setSending`; without one, replies and the
// popup are logged and dropped.
class MessageCenterSending {
public:
    using RequestPtr = std::shared_ptr<backend::VO::RequestVO>;

    virtual ~MessageCenterSending() = default;
    // The reply to the sender of one accepted request, queued behind any still going out.
    virtual void sendNotification(const RequestPtr& request) = 0;
    // The replies to a batch accepted together, in order.
    virtual void sendMultipleNotifications(const std::vector<RequestPtr>& requests) = 0;
    // One reply to several senders at once, as a category's accept-all batches them; senders at
    // their limit for the kind are left out by the queue. Without an override it is dropped.
    virtual void sendBatchNotification(const std::vector<std::string>& senders, const std::string& viralType,
                                       const std::string& param, const std::string& requestType) {
        (void)senders;
        (void)viralType;
        (void)param;
        (void)requestType;
    }
    // The ask-friends popup for a material ("social_speedup" and "ink_social" for the other asks).
    virtual void showRequestFromFriendPopup(const std::string& materialKey, std::int32_t requestType) = 0;
    // A soft restart: the reply queue is dropped.
    virtual void reset() = 0;

    // The sends of the friend pickers. A side that cannot send drops them, logged.
    using Friends = std::vector<r51core::social::SocialUserVOPtr>;
    virtual void sendGiftRequest(const std::string& materialKey, const Friends& to);
    virtual void sendInviteRequest(const Friends& to);
    virtual void sendMaterialRequest(const std::string& materialKey, const Friends& to);
    virtual void sendSpeedupRequest(const Friends& to);
    virtual void sendInkhelpRequest(const Friends& to);
};

} // namespace vess::messagecenter
